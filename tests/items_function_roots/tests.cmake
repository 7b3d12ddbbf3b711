dtm_test(items_function_roots_tests
    SOURCES roots_test.cpp
    LIBS dtm_module_objs refhost)
