dtm_test(items_menus_tests
    SOURCES shortcuts_and_roots_test.cpp
    LIBS dtm_module_objs refhost)
