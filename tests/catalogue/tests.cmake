dtm_test(catalogue_tests
    SOURCES transaction_sets_test.cpp relation_dependencies_test.cpp
    LIBS dtm_module_objs refhost)
target_include_directories(catalogue_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
