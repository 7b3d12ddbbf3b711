dtm_test(platform_support_tests THREADS
    SOURCES module_path_test.cpp registry_test.cpp
    LIBS dtm_platform_support Threads::Threads)
