# Against hostile input: registry paths a user prepares, and a host that breaks its contract.
dtm_test(robust_registry_tests
    SOURCES registry_paths_test.cpp
    LIBS dtm_platform_support)
dtm_test(robust_host_tests
    SOURCES hostile_host_test.cpp
    LIBS dtm_module_objs dtmhost_core)
# The tool runs as its own process, the way users run it.
dtm_test(robust_tool_tests SOURCES tool_output_test.cpp)
target_compile_definitions(robust_tool_tests PRIVATE
    DTMHOST_PATH="$<TARGET_FILE:dtmhost>" DTM_MODULE_PATH="$<TARGET_FILE:dtm_module>")
add_dependencies(robust_tool_tests dtmhost dtm_module)
# A host that keeps what the module gave it and unloads the module: it loads the built file,
# in its own process and in one that has nothing of the library loaded before (the probe).
add_executable(unload_probe ${CMAKE_CURRENT_LIST_DIR}/unload_probe.cpp)
target_link_libraries(unload_probe PRIVATE ${CMAKE_DL_LIBS})
dtm_test(robust_unload_tests SOURCES unload_test.cpp LIBS dtmhost_core ${CMAKE_DL_LIBS})
add_dependencies(robust_unload_tests dtm_module unload_probe)
target_compile_definitions(robust_unload_tests PRIVATE
    DTM_MODULE_FILE="$<TARGET_FILE:dtm_module>" UNLOAD_PROBE_PATH="$<TARGET_FILE:unload_probe>")
