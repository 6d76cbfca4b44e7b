# All from Debian: tools/scripts/packages.txt names the packages. GLM, nlohmann-json and CLI11 are headers only.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(platform REQUIRED IMPORTED_TARGET sdl2 openal libcurl stb)
pkg_check_modules(engine REQUIRED IMPORTED_TARGET box2d pugixml stb)
pkg_check_modules(bake REQUIRED IMPORTED_TARGET librsvg-2.0 imagequant pugixml stb libxxhash)
pkg_check_modules(deflate REQUIRED IMPORTED_TARGET libdeflate)

add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::platform Threads::Threads)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::engine)

add_library(bake_libraries INTERFACE)
target_link_libraries(bake_libraries INTERFACE PkgConfig::bake jsonnet)
