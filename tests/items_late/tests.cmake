dtm_test(items_late_tests
    SOURCES late_test.cpp ranges_and_units_test.cpp
    LIBS dtm_module_objs refhost)
