talvern_add_test(test_fund_and_budget
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_fundandbudget.cpp ${CMAKE_CURRENT_LIST_DIR}/FundBudgetRun.h
          ${CMAKE_CURRENT_LIST_DIR}/GeneralLedgerRun.h
  LIBS talvern_ledgers talvern_core talvern_platform_testing)
# The whole first page against its expected file, and read back from a PDF with the poppler tools.
talvern_add_test(test_fund_and_budget_page
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_fundandbudgetpage.cpp ${CMAKE_CURRENT_LIST_DIR}/FundBudgetRun.h
  LIBS talvern_ledgers talvern_core talvern_platform_qt talvern_platform_testing talvern_tests_support)
