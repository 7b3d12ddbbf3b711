dtm_test(dtmhost_tests
    SOURCES tool_test.cpp render_json_test.cpp session_test.cpp
    LIBS dtmhost_core dtm_platform_support)
# The tool runs as its own process, the way users run it.
target_compile_definitions(dtmhost_tests PRIVATE
    DTMHOST_PATH="$<TARGET_FILE:dtmhost>"
    DTM_MODULE_PATH="$<TARGET_FILE:dtm_module>"
    FOREIGN_LIBRARY_PATH="$<TARGET_FILE:ddlib>")
add_dependencies(dtmhost_tests dtmhost dtm_module)
