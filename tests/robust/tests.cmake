# Against hostile input: registry paths a user prepares, and a host that breaks its contract.
dtm_test(robust_registry_tests
    SOURCES registry_paths_test.cpp
    LIBS dtm_platform_support)
dtm_test(robust_host_tests
    SOURCES hostile_host_test.cpp
    LIBS dtm_module_objs refhost)
