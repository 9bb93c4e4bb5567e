talvern_add_test(test_qt_printer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_qtprinterdevice.cpp ${CMAKE_CURRENT_LIST_DIR}/PdfProbe.h ${CMAKE_CURRENT_LIST_DIR}/PdfProbe.cpp
  LIBS talvern_platform_qt)
