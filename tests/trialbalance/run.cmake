talvern_add_test(test_trialbalance_run
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_trialbalance_run.cpp
          ${CMAKE_CURRENT_LIST_DIR}/TrialBalanceFixture.h ${CMAKE_CURRENT_LIST_DIR}/TrialBalanceFixture.cpp
  LIBS talvern_trialbalance talvern_platform_testing)
talvern_add_test(test_trialbalance_locks
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_trialbalance_locks.cpp
          ${CMAKE_CURRENT_LIST_DIR}/TrialBalanceFixture.h ${CMAKE_CURRENT_LIST_DIR}/TrialBalanceFixture.cpp
  LIBS talvern_trialbalance talvern_platform_testing)
talvern_use_db_holder(test_trialbalance_locks)
