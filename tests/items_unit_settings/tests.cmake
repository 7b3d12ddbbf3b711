dtm_test(items_unit_settings_tests
    SOURCES relations_test.cpp procedures_test.cpp
    LIBS dtm_module_objs refhost)
