dtm_test(items_physical_tests
    SOURCES items_test.cpp procedures_test.cpp
    LIBS dtm_module_objs refhost)
