dtm_test(items_host_tests
    SOURCES variables_test.cpp menus_test.cpp methods_test.cpp comm_error_procedures_test.cpp method_run_test.cpp
    LIBS dtm_module_objs refhost)
