dtm_test(items_totalizer_channel_tests
    SOURCES channel_test.cpp
    LIBS dtm_module_objs refhost)
