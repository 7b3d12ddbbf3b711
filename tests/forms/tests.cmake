dtm_test(forms_tests
    SOURCES forms_test.cpp
    LIBS dtm_module_objs refhost)
