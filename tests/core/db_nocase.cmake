talvern_add_test(test_db_nocase SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_db_nocase.cpp LIBS talvern_core_db)
