talvern_add_test(test_db_packedrows SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_db_packedrows.cpp LIBS talvern_core_db)
