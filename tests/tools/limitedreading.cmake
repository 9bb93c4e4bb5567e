talvern_add_test(test_limitedreading SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_limitedreading.cpp LIBS talvern_tools)
