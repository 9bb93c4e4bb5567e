talvern_add_test(test_dailyproofs_reader
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_voucherreader.cpp ${CMAKE_CURRENT_LIST_DIR}/DailyProofFixture.h
  LIBS talvern_dailyproofs talvern_core)
talvern_add_test(test_dailyproofs_kov06p
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_paymentsbybank.cpp ${CMAKE_CURRENT_LIST_DIR}/ProofRun.h
          ${CMAKE_CURRENT_LIST_DIR}/DailyProofFixture.h
  LIBS talvern_dailyproofs talvern_core talvern_platform_testing)
# Reads the printed PDF back with the poppler tools.
talvern_add_test(test_dailyproofs_pdf
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_dailyproofpdf.cpp ${CMAKE_CURRENT_LIST_DIR}/ProofRun.h
  LIBS talvern_dailyproofs talvern_core talvern_platform_qt talvern_platform_testing talvern_tests_support)
talvern_add_test(test_dailyproofs_kov06r
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_receiptsbybank.cpp ${CMAKE_CURRENT_LIST_DIR}/ProofRun.h
          ${CMAKE_CURRENT_LIST_DIR}/DailyProofFixture.h
  LIBS talvern_dailyproofs talvern_core talvern_platform_testing)
talvern_add_test(test_dailyproofs_kov05p
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_paymentsbyvoucher.cpp ${CMAKE_CURRENT_LIST_DIR}/ProofRun.h
          ${CMAKE_CURRENT_LIST_DIR}/DailyProofFixture.h
  LIBS talvern_dailyproofs talvern_core talvern_platform_testing)
talvern_add_test(test_dailyproofs_kov05r
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_receiptsbyvoucher.cpp ${CMAKE_CURRENT_LIST_DIR}/ProofRun.h
          ${CMAKE_CURRENT_LIST_DIR}/DailyProofFixture.h
  LIBS talvern_dailyproofs talvern_core talvern_platform_testing)
