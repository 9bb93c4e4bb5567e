# Reads the printed PDF back with the poppler tools, through the probe the Qt printer's own test uses.
talvern_add_test(test_report_pdf
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_reportpdf.cpp
  LIBS talvern_report talvern_platform_qt talvern_platform_testing talvern_tests_support)
