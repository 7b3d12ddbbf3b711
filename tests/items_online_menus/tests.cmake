dtm_test(items_online_menus_tests
    SOURCES function_menus_test.cpp online_tree_test.cpp
    LIBS dtm_module_objs refhost)
