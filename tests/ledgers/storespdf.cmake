# Reads the printed PDF back with the poppler tools.
talvern_add_test(test_ledgers_kov07v_pdf
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_storesissuepdf.cpp ${CMAKE_CURRENT_LIST_DIR}/LedgerRun.h
  LIBS talvern_ledgers talvern_core talvern_platform_qt talvern_platform_testing talvern_tests_support)
