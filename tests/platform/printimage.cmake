talvern_add_test(test_print_image
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_printimage.cpp ${CMAKE_CURRENT_LIST_DIR}/PdfProbe.h ${CMAKE_CURRENT_LIST_DIR}/PdfProbe.cpp
  LIBS talvern_platform_qt talvern_platform_testing)
