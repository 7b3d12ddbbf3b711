dtm_test(items_twin_pages_tests
    SOURCES twins_test.cpp
    LIBS dtm_module_objs refhost)
