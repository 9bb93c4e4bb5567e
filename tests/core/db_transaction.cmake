talvern_add_test(test_db_transaction SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_db_transaction.cpp LIBS talvern_db)
