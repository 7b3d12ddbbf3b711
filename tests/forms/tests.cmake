add_executable(forms_tests ${CMAKE_CURRENT_LIST_DIR}/forms_test.cpp)
target_link_libraries(forms_tests PRIVATE dtm_module_objs refhost GTest::gtest_main)
gtest_discover_tests(forms_tests)
