dtm_test(items_late_tests
    SOURCES late_test.cpp
    LIBS dtm_module_objs refhost)
