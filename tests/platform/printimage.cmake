talvern_add_test(test_print_image
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_printimage.cpp
  LIBS talvern_platform_qt talvern_platform_testing talvern_tests_support)
