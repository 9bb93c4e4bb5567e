talvern_add_test(test_qt_dialogs SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_qtdialogs.cpp LIBS talvern_platform_qt)
