# Against hostile input: registry paths a user prepares, and a host that breaks its contract.
dtm_test(robust_registry_tests
    SOURCES registry_paths_test.cpp
    LIBS dtm_platform_support)
dtm_test(robust_host_tests
    SOURCES hostile_host_test.cpp
    LIBS dtm_module_objs refhost)
# The tool runs as its own process, the way users run it.
dtm_test(robust_tool_tests SOURCES tool_output_test.cpp)
target_compile_definitions(robust_tool_tests PRIVATE
    DTMHOST_PATH="$<TARGET_FILE:dtmhost>" DTM_MODULE_PATH="$<TARGET_FILE:dtm_module>")
add_dependencies(robust_tool_tests dtmhost dtm_module)
