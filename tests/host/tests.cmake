if(NOT TARGET GTest::gtest_main)
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

add_executable(dtmhost_tests
    ${CMAKE_CURRENT_LIST_DIR}/tool_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render_json_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/session_test.cpp)
target_link_libraries(dtmhost_tests PRIVATE dtmhost_core dtm_platform_support GTest::gtest_main)
# The tool runs as its own process, the way users run it.
target_compile_definitions(dtmhost_tests PRIVATE
    DTMHOST_PATH="$<TARGET_FILE:dtmhost>"
    DTM_MODULE_PATH="$<TARGET_FILE:dtm_module>"
    FOREIGN_LIBRARY_PATH="$<TARGET_FILE:ddlib>")
add_dependencies(dtmhost_tests dtmhost dtm_module)
gtest_discover_tests(dtmhost_tests)
