dtm_test(items_device_tests
    SOURCES codes_test.cpp commands_test.cpp method_test.cpp variables_test.cpp
    LIBS dtm_module_objs refhost)
