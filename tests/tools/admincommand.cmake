talvern_add_test(test_admincommand SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_admincommand.cpp LIBS talvern_admin)
