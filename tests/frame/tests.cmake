# The module frame: lifecycle, catalogue build, dispatch, helpers, information object,
# data categories, self-registration and the module path at load.
dtm_test(frame_tests THREADS
    SOURCES catalogue_test.cpp lifecycle_test.cpp table_texts_test.cpp dispatch_test.cpp helpers_test.cpp device_information_test.cpp registration_test.cpp module_load_test.cpp
    LIBS dtm_module_objs refhost ${CMAKE_DL_LIBS})
# The loaded-module test opens the built module file as a host would.
add_dependencies(frame_tests dtm_module)
target_compile_definitions(frame_tests PRIVATE DTM_MODULE_FILE="$<TARGET_FILE:dtm_module>")
# Exit with a host thread inside a request: a program of its own, with the module linked in.
dtm_test(frame_exit_tests THREADS SOURCES exit_test.cpp LIBS dtm_module_objs refhost Threads::Threads)
# The same with the module loaded from its file, as a host loads it; and unloading at exit.
dtm_test(frame_exit_loaded_tests THREADS SOURCES exit_dlopen_test.cpp LIBS refhost Threads::Threads ${CMAKE_DL_LIBS})
add_dependencies(frame_exit_loaded_tests dtm_module)
target_compile_definitions(frame_exit_loaded_tests PRIVATE DTM_MODULE_FILE="$<TARGET_FILE:dtm_module>")
# Memory running out while a text is made or an object is filled: a program of its own, as it
# replaces the allocation functions.
dtm_test(frame_text_fault_tests SOURCES text_fault_test.cpp LIBS dtm_module_objs refhost)
