dtm_test(items_service_pages_tests
    SOURCES pages_test.cpp
    LIBS dtm_module_objs refhost)
