talvern_add_test(test_dailyproofs_lines
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_detailline.cpp
  LIBS talvern_dailyproofs)
talvern_add_test(test_dailyproofs_selection
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_selectionlogic.cpp
  LIBS talvern_dailyproofs)
talvern_add_test(test_dailyproofs_reader
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_voucherreader.cpp ${CMAKE_CURRENT_LIST_DIR}/DailyProofFixture.h
  LIBS talvern_dailyproofs)
talvern_add_test(test_dailyproofs_kov06p
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_paymentsbybank.cpp ${CMAKE_CURRENT_LIST_DIR}/ProofRun.h
          ${CMAKE_CURRENT_LIST_DIR}/DailyProofFixture.h
  LIBS talvern_dailyproofs talvern_platform_testing)
