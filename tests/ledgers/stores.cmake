talvern_add_test(test_ledgers_kov07v
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_storesissue.cpp ${CMAKE_CURRENT_LIST_DIR}/LedgerRun.h
          ${PROJECT_SOURCE_DIR}/tests/dailyproofs/ProofRun.h ${PROJECT_SOURCE_DIR}/tests/dailyproofs/DailyProofFixture.h
  LIBS talvern_ledgers talvern_core talvern_platform_testing)
