# The helpers computations and reports share: column texts and the break chain.
talvern_add_test(test_column_text SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_columntext.cpp LIBS talvern_core)
talvern_add_test(test_break_chain SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_breakchain.cpp LIBS talvern_core)
