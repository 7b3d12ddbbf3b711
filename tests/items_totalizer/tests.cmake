dtm_test(items_totalizer_tests
    SOURCES totalizer_test.cpp
    LIBS dtm_module_objs refhost)
