# The bake decides for itself what is out of date, so it always runs. It already uses every core,
# so the quantiser is kept from starting threads of its own.
add_custom_target(baked
    COMMAND ${CMAKE_COMMAND} -E env OMP_NUM_THREADS=1 $<TARGET_FILE:bake> ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}
    DEPENDS bake
    COMMENT "Baking content")

add_custom_target(content ALL
    COMMAND check_scenes
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking scenes")
add_dependencies(content baked)
