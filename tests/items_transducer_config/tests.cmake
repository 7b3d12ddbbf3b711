dtm_test(items_transducer_config_tests
    SOURCES variables_test.cpp procedures_test.cpp device_test.cpp
    LIBS dtm_module_objs refhost)
