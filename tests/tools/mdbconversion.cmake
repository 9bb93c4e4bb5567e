talvern_add_test(test_mdbconversion SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mdbconversion.cpp ${CMAKE_CURRENT_LIST_DIR}/MdbExport.cpp
                 LIBS talvern_tools)
