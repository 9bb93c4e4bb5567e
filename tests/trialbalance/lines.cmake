talvern_add_test(test_trialbalance_lines
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_trialbalance_lines.cpp
  LIBS talvern_trialbalance)
