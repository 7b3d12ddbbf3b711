dtm_test(forms_tests
    SOURCES forms_test.cpp command_table_test.cpp host_operations_test.cpp
    LIBS dtm_module_objs refhost)
