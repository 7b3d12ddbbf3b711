dtm_test(items_analog_input_tests
    SOURCES variables_test.cpp procedures_test.cpp commands_test.cpp menus_test.cpp family_test.cpp round_trip_test.cpp instances_test.cpp
            views_test.cpp first_block_test.cpp texts_test.cpp
    LIBS dtm_module_objs refhost)
