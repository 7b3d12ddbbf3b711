dtm_test(items_transfers_tests
    SOURCES transfers_test.cpp
    LIBS dtmhost_core dtm_module_objs)
