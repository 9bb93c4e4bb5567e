talvern_add_test(test_grid SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_grid.cpp LIBS talvern_platform_qt)
