talvern_add_test(test_transreportfrm
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_transreportfrm.cpp
  LIBS talvern_dailyproofs_forms talvern_platform_testing)
