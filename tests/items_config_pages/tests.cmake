dtm_test(items_config_pages_tests
    SOURCES config_pages_test.cpp
    LIBS dtm_module_objs refhost)
