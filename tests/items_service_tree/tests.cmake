dtm_test(items_service_tree_tests
    SOURCES tree_test.cpp
    LIBS dtm_module_objs refhost)
