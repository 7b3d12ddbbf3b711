dtm_test(items_operator_menus_tests
    SOURCES procedures_test.cpp menus_test.cpp test_points_test.cpp
    LIBS dtm_module_objs refhost)
