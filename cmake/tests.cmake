enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

include_directories(tests)
add_layer(support FOLDERS tests/support USES headless GTest::gmock GTest::gtest)

# Test bodies run once, so optimising them would only slow the build.
function(add_suite name folder)
    add_program(${name} FOLDERS ${folder} USES support GTest::gtest_main)
    if(TARGET ${name})
        target_compile_options(${name} PRIVATE -O0)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                             PROPERTIES TIMEOUT 600 LABELS ${name})
    endif()
endfunction()

add_suite(engine_tests tests/engine)
add_suite(game_tests tests/game)
add_suite(tool_tests tests/tools)
add_suite(walkthroughs tests/walkthroughs)
