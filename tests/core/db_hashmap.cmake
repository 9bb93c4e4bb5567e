talvern_add_test(test_db_hashmap SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_db_hashmap.cpp LIBS talvern_core_db)
