talvern_add_test(test_tablemapping SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_tablemapping.cpp LIBS talvern_tools)
