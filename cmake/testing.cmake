find_package(GTest REQUIRED)
include(GoogleTest)

# A test program of every source below the current folder. Each program also passes run whole; CTest runs
# each test in a process of its own, so that the tests share the cores and a crash takes only its own test.
#   fourlane_tests(<name> <library>...)
function(fourlane_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name} ${sources})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    fourlane_expose(${name} ${folder})
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main ${ARGN})
    target_compile_definitions(${name} PRIVATE FOURLANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT 900)
endfunction()

# The program once more in `count` processes, each running every count-th test in turn after the others, so that a
# test which leans on what an earlier one left in the statics fails under CTest too.
#   fourlane_tests_together(<name> <count>)
function(fourlane_tests_together name count)
    math(EXPR last "${count} - 1")
    foreach(shard RANGE ${last})
        set(test ${name}.Together)
        if(count GREATER 1)
            math(EXPR number "${shard} + 1")
            string(APPEND test "${number}of${count}")
        endif()
        add_test(NAME ${test} COMMAND ${name})
        set_tests_properties(${test} PROPERTIES TIMEOUT 1800
                             ENVIRONMENT "GTEST_TOTAL_SHARDS=${count};GTEST_SHARD_INDEX=${shard}")
    endforeach()
endfunction()
