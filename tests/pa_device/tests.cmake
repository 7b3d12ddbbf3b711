dtm_test(pa_device_tests
    SOURCES device_test.cpp tool_transfer_test.cpp round_trip_test.cpp procedures_test.cpp calculated_types_test.cpp
    LIBS dtmhost_core dtm_module_objs)
# The tool runs as its own process, the way users run it.
target_compile_definitions(pa_device_tests PRIVATE
    DTMHOST_PATH="$<TARGET_FILE:dtmhost>"
    DTM_MODULE_PATH="$<TARGET_FILE:dtm_module>")
add_dependencies(pa_device_tests dtmhost dtm_module)
