dtm_test(forms_tests
    SOURCES forms_test.cpp command_table_test.cpp host_operations_test.cpp relations_test.cpp conditions_test.cpp checks_test.cpp calculated_types_test.cpp vocabulary_test.cpp procedure_test.cpp
    LIBS dtm_module_objs refhost)

# Malformed descriptions: each fault is its own target, left out of the build; its test builds
# it and passes when the compiler refuses it with the fault's own message. Fault 0 is the same
# source without a fault and builds with everything else.
set(DTM_MALFORMED_FAULTS
  "1:no member of that name"
  "2:a variable step in a menu's description"
  "3:If without EndIf"
  "4:Case, DefaultCase or EndSelect outside a Select"
  "5:a type attribute before the type"
  "6:an action list opened and not closed"
  "7:an action names no method"
  "8:a condition or value reads no variable"
  "9:a menu entry names an item a menu cannot list"
  "10:a row names an item of another kind"
  "11:Else or EndIf without If"
  "12:Select without EndSelect")
function(dtm_malformed_target name fault)
  add_library(${name} OBJECT ${CMAKE_CURRENT_LIST_DIR}/malformed.cpp)
  target_compile_definitions(${name} PRIVATE FAULT=${fault})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/module)
  target_link_libraries(${name} PRIVATE ddlib)
endfunction()
dtm_malformed_target(forms_malformed_0 0)
foreach(entry IN LISTS DTM_MALFORMED_FAULTS)
  string(REGEX MATCH "^[0-9]+" fault "${entry}")
  string(REGEX REPLACE "^[0-9]+:" "" message "${entry}")
  dtm_malformed_target(forms_malformed_${fault} ${fault})
  set_target_properties(forms_malformed_${fault} PROPERTIES EXCLUDE_FROM_ALL TRUE EXCLUDE_FROM_DEFAULT_BUILD TRUE)
  add_test(NAME MalformedDescription.Fault${fault}
           COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target forms_malformed_${fault})
  set_tests_properties(MalformedDescription.Fault${fault} PROPERTIES PASS_REGULAR_EXPRESSION "${message}")
endforeach()
