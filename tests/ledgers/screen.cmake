talvern_add_test(test_ledgers_screen
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ledgerscreen.cpp ${CMAKE_CURRENT_LIST_DIR}/LedgerRun.h
          ${PROJECT_SOURCE_DIR}/tests/dailyproofs/ProofRun.h ${PROJECT_SOURCE_DIR}/tests/dailyproofs/DailyProofFixture.h
  LIBS talvern_ledgers talvern_dailyproofs_forms talvern_core talvern_platform_testing)
