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
