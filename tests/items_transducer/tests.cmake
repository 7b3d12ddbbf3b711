add_executable(items_transducer_tests
  ${CMAKE_CURRENT_LIST_DIR}/forms_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/items_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shared_lists_test.cpp)
target_link_libraries(items_transducer_tests PRIVATE dtm_module_objs refhost GTest::gtest_main)
gtest_discover_tests(items_transducer_tests)
