if(NOT TARGET GTest::gtest_main)
    find_package(GTest REQUIRED)
endif()
find_package(Threads REQUIRED)
include(GoogleTest)

add_executable(platform_support_tests
    ${CMAKE_CURRENT_LIST_DIR}/module_path_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/registry_test.cpp)
target_link_libraries(platform_support_tests PRIVATE
    dtm_platform_support GTest::gtest_main Threads::Threads)
gtest_discover_tests(platform_support_tests)
