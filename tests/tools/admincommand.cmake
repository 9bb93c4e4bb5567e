talvern_add_test(test_admincommand SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_admincommand.cpp
                 ${PROJECT_SOURCE_DIR}/tests/core/OldLayoutFile.h LIBS talvern_tools)
