# Linux stand-ins for the module-path lookup and the registry.
add_library(dtm_platform_support STATIC
    ${CMAKE_CURRENT_LIST_DIR}/src/module_path.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/registry.cpp)
target_include_directories(dtm_platform_support PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include)
target_compile_features(dtm_platform_support PUBLIC cxx_std_20)
# Linked into the loadable module, so it must be position independent.
set_target_properties(dtm_platform_support PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_link_libraries(dtm_platform_support PUBLIC ${CMAKE_DL_LIBS})
