dtm_test(items_offline_pages_tests
    SOURCES offline_pages_test.cpp
    LIBS dtm_module_objs refhost)
