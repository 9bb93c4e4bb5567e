talvern_add_test(test_db_jetsql SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_db_jetsql.cpp LIBS talvern_core_db)
