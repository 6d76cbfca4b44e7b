# The browser build's libraries. WEB_LIBRARIES is the folder that web/build_libraries filled.

# The header-only libraries are the system's own, linked in one by one to keep its C headers out of sight.
set(headers ${PROJECT_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${headers})
foreach(library CLI glm nlohmann stb)
    file(CREATE_LINK /usr/include/${library} ${headers}/${library} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${headers} ${headers}/stb ${WEB_LIBRARIES}/include ${WEB_LIBRARIES}/include/SDL2)

# Every download and every start pays for the code's size.
add_compile_options(-Os -fexceptions)
add_link_options(-O2 -fexceptions)

add_library(stb STATIC web/stb.cpp)
target_compile_options(stb PRIVATE -O2)

# SDL's inline JavaScript needs these. They go in a file, as a dollar sign does not survive a link command.
set(helpers ${PROJECT_BINARY_DIR}/helpers.json)
file(WRITE ${helpers} [=[["$autoResumeAudioContext", "$dynCall"]]=])

add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE ${WEB_LIBRARIES}/lib/libSDL2.a stb openal)
target_link_options(platform_libraries INTERFACE --bind -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH -sFORCE_FILESYSTEM
                    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${helpers})

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE ${WEB_LIBRARIES}/lib/libbox2d.a ${WEB_LIBRARIES}/lib/libpugixml.a stb)
