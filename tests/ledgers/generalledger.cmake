talvern_add_test(test_ledger_title_wrap
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ledgertitlewrap.cpp
  LIBS talvern_ledgers talvern_core talvern_platform_testing)
talvern_add_test(test_general_ledger
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_generalledger.cpp ${CMAKE_CURRENT_LIST_DIR}/GeneralLedgerRun.h
  LIBS talvern_ledgers talvern_core talvern_platform_testing)
# The whole first page against its expected file, and read back from a PDF with the poppler tools.
talvern_add_test(test_general_ledger_page
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_generalledgerpage.cpp ${CMAKE_CURRENT_LIST_DIR}/GeneralLedgerRun.h
  LIBS talvern_ledgers talvern_core talvern_platform_qt talvern_platform_testing talvern_tests_support)
