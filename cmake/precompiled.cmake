# Precompiled headers halve the time a file takes. CMake's own hold the checkout's path, which would stop
# checkouts sharing ccache; these come with a checksum of their preprocessed text, for ccache to go by instead.
function(use_precompiled name optimisation)
    if(CMAKE_BUILD_TYPE OR CMAKE_CXX_FLAGS OR CMAKE_CROSSCOMPILING OR NOT CMAKE_CXX_COMPILER_ID STREQUAL Clang)
        return()
    endif()

    set(pch ${PROJECT_BINARY_DIR}/${name}.pch)
    set(compile ${CMAKE_CXX_COMPILER} -std=c++20 ${optimisation} -x c++-header
        ${PROJECT_SOURCE_DIR}/cmake/precompiled_${name}.h)
    add_custom_command(OUTPUT ${pch} ${pch}.sum
        COMMAND ${compile} -fpch-instantiate-templates -MD -MF ${pch}.d -o ${pch}
        COMMAND ${compile} -E -P -dD | sha256sum > ${pch}.sum
        DEPENDS ${CMAKE_CXX_COMPILER}
        DEPFILE ${pch}.d
        COMMENT "Precompiling headers for the ${name}")

    foreach(target ${ARGN})
        target_compile_options(${target} PRIVATE ${optimisation} "SHELL:-include-pch ${name}.pch")
        get_target_property(sources ${target} SOURCES)
        set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${pch})
    endforeach()
endfunction()
