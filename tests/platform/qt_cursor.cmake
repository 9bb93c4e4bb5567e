talvern_add_test(test_qt_cursor SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_qtcursor.cpp LIBS talvern_platform_qt)
