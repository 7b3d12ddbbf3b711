dtm_test(forms_tests
    SOURCES forms_test.cpp command_table_test.cpp host_operations_test.cpp relations_test.cpp conditions_test.cpp checks_test.cpp calculated_types_test.cpp vocabulary_test.cpp procedure_test.cpp text_slots_test.cpp
    LIBS dtm_module_objs refhost)

# Malformed descriptions: each fault's test runs the compiler on the source with the fault
# switched on and passes when it refuses it with the fault's own message. Fault 0 is the same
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
  "12:Select without EndSelect"
  "13:a text step carries no text")
add_library(forms_malformed_0 OBJECT ${CMAKE_CURRENT_LIST_DIR}/malformed.cpp)
target_compile_definitions(forms_malformed_0 PRIVATE FAULT=0)
target_include_directories(forms_malformed_0 PRIVATE ${PROJECT_SOURCE_DIR}/module)
target_link_libraries(forms_malformed_0 PRIVATE ddlib)
# The faults are all found before code generation, and the build tree is left alone, so the
# tests can run side by side.
set(DTM_MALFORMED_INCLUDES "-I$<JOIN:$<TARGET_PROPERTY:forms_malformed_0,INCLUDE_DIRECTORIES>,$<SEMICOLON>-I>")
foreach(entry IN LISTS DTM_MALFORMED_FAULTS)
  string(REGEX MATCH "^[0-9]+" fault "${entry}")
  string(REGEX REPLACE "^[0-9]+:" "" message "${entry}")
  add_test(NAME MalformedDescription.Fault${fault}
           COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -DFAULT=${fault} ${DTM_MALFORMED_INCLUDES}
                   ${CMAKE_CURRENT_LIST_DIR}/malformed.cpp
           COMMAND_EXPAND_LISTS)
  set_tests_properties(MalformedDescription.Fault${fault} PROPERTIES PASS_REGULAR_EXPRESSION "${message}")
endforeach()
