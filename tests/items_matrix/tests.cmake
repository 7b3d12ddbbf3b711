dtm_test(items_matrix_tests
    SOURCES matrix_test.cpp
    LIBS dtm_module_objs refhost)
