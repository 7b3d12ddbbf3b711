if(NOT TARGET GTest::gtest_main)
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

add_executable(validity_tests
    ${CMAKE_CURRENT_LIST_DIR}/rule_cases_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rule_table_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dispatch_test.cpp)
target_link_libraries(validity_tests PRIVATE dtm_module_objs refhost GTest::gtest_main)
gtest_discover_tests(validity_tests)
