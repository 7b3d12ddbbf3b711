add_executable(catalogue_tests
    ${CMAKE_CURRENT_LIST_DIR}/transaction_sets_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/relation_dependencies_test.cpp)
target_include_directories(catalogue_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(catalogue_tests PRIVATE dtm_module_objs refhost GTest::gtest_main)
gtest_discover_tests(catalogue_tests)
