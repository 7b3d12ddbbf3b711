add_executable(items_host_tests
  ${CMAKE_CURRENT_LIST_DIR}/variables_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menus_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/methods_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/comm_error_procedures_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/method_run_test.cpp)
target_link_libraries(items_host_tests PRIVATE dtm_module_objs refhost GTest::gtest_main)
gtest_discover_tests(items_host_tests)
