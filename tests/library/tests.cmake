# The object-model library. Linked with the module's objects so that the tests' own literals
# are compiled with the module's character-set options and come out as ISO 8859-1 bytes.
dtm_test(library_tests
    SOURCES variant_test.cpp strpp_test.cpp ownership_test.cpp
    LIBS dtm_module_objs)
