talvern_add_test(test_qt_printer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_qtprinterdevice.cpp
  LIBS talvern_platform_qt talvern_tests_support)
