dtm_test(items_transducer_tests
    SOURCES forms_test.cpp items_test.cpp shared_lists_test.cpp
    LIBS dtm_module_objs refhost)
