talvern_add_test(test_jetfile SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_jetfile.cpp ${CMAKE_CURRENT_LIST_DIR}/MdbExport.cpp
                 LIBS talvern_tools)
