talvern_add_test(test_db_files SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_db_files.cpp LIBS talvern_db)
