# The module frame: lifecycle, catalogue build, dispatch, helpers, information object,
# data categories, self-registration and the module path at load.
add_executable(frame_tests
    ${CMAKE_CURRENT_LIST_DIR}/catalogue_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lifecycle_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dispatch_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/helpers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/device_information_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/registration_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/module_load_test.cpp)
target_link_libraries(frame_tests PRIVATE dtm_module_objs refhost GTest::gtest_main ${CMAKE_DL_LIBS})
# The loaded-module test opens the built module file as a host would.
add_dependencies(frame_tests dtm_module)
target_compile_definitions(frame_tests PRIVATE DTM_MODULE_FILE="$<TARGET_FILE:dtm_module>")
gtest_discover_tests(frame_tests)
