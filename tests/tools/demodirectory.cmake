talvern_add_test(test_demodirectory SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demodirectory.cpp
                 LIBS talvern_tools talvern_platform_testing)
