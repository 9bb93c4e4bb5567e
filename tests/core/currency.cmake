talvern_add_test(test_currency SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_currency.cpp LIBS talvern_core_db)
