dtm_test(items_transducer_commands_tests
    SOURCES commands_test.cpp
    LIBS dtm_module_objs refhost)
