# The object-model library. Linked with the module's objects so that the tests' own literals
# are compiled with the module's character-set options and come out as ISO 8859-1 bytes.
add_executable(library_tests
    ${CMAKE_CURRENT_LIST_DIR}/variant_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/strpp_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ownership_test.cpp)
target_link_libraries(library_tests PRIVATE dtm_module_objs GTest::gtest_main)
gtest_discover_tests(library_tests)
