talvern_add_test(test_db_tableaccess SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_db_tableaccess.cpp LIBS talvern_core_db)
