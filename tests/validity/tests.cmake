dtm_test(validity_tests
    SOURCES rule_cases_test.cpp rule_table_test.cpp dispatch_test.cpp
    LIBS dtm_module_objs refhost)
