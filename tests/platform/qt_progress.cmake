talvern_add_test(test_qt_progress SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_qtprogress.cpp LIBS talvern_platform_qt)
