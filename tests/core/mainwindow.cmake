set(mainwindow_helpers ${CMAKE_CURRENT_LIST_DIR}/LoginFixture.h ${CMAKE_CURRENT_LIST_DIR}/MainWindowFixture.h
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowDriver.h)
talvern_add_test(test_mainwindow_dispatch SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mainwindow_dispatch.cpp
                 ${mainwindow_helpers} LIBS talvern_core_forms talvern_platform_testing)
talvern_add_test(test_mainwindow_audit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mainwindow_audit.cpp
                 ${mainwindow_helpers} LIBS talvern_core_forms talvern_platform_testing)
talvern_add_test(test_mainwindow_help SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mainwindow_help.cpp
                 ${mainwindow_helpers} LIBS talvern_core_forms talvern_platform_testing)
talvern_add_test(test_mainwindow_splash SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mainwindow_splash.cpp
                 ${mainwindow_helpers} LIBS talvern_core_forms talvern_platform_testing)
talvern_add_test(test_mainwindow_hub SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mainwindow_hub.cpp
                 ${mainwindow_helpers} LIBS talvern_core_forms talvern_platform_testing)
talvern_add_test(test_mainwindow_quit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mainwindow_quit.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/LoginFixture.h LIBS talvern_core Qt6::Widgets)
# Not a test: scripts/screenshot-main.sh runs it under Xvfb to picture the main window.
add_executable(mainform_screenshot ${CMAKE_CURRENT_LIST_DIR}/mainform_screenshot.cpp)
target_link_libraries(mainform_screenshot PRIVATE talvern_core_forms talvern_platform_testing Qt6::Test)
talvern_add_test(test_mainwindow_denied SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mainwindow_denied.cpp
                 ${mainwindow_helpers} LIBS talvern_core_forms talvern_platform_testing)
