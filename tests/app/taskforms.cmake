# Links what the program links, so the test follows every form registered there.
get_target_property(talvern_app_libs talvern LINK_LIBRARIES)
talvern_add_test(test_app_taskforms SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_taskforms.cpp
                 ${PROJECT_SOURCE_DIR}/app/TaskForms.h ${PROJECT_SOURCE_DIR}/app/TaskForms.cpp
                 LIBS ${talvern_app_libs} talvern_platform_testing)
# Not a test: scripts/screenshot-forms.sh runs it under Xvfb to picture the report screens and the
# administration forms.
add_executable(report_screens_screenshot ${CMAKE_CURRENT_LIST_DIR}/report_screens_screenshot.cpp)
target_link_libraries(report_screens_screenshot PRIVATE ${talvern_app_libs} talvern_tools talvern_platform_testing Qt6::Test)
