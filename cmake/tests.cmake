enable_testing()
find_package(GTest REQUIRED)
find_package(OpenSSL REQUIRED)
include(GoogleTest)

include_directories(tests)
add_layer(support FOLDERS tests/support USES headless GTest::gmock GTest::gtest OpenSSL::SSL)

set(suites engine_tests game_tests tool_tests walkthroughs monkey_tests)
set(suite_folders engine game tools walkthroughs monkey)
foreach(suite folder IN ZIP_LISTS suites suite_folders)
    add_program(${suite} FOLDERS tests/${folder} USES support GTest::gtest_main)
    gtest_discover_tests(${suite} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT 600 LABELS ${suite})
endforeach()
