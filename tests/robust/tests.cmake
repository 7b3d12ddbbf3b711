# Against hostile input: registry paths a user prepares, and a host that breaks its contract.
dtm_test(robust_registry_tests
    SOURCES registry_paths_test.cpp
    LIBS dtm_platform_support)
