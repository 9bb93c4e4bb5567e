# The month's readers and the load run's clearing find the month through KovData's one index, in
# new files and in files brought from the first layout.
talvern_add_test(test_kovdata_indexes SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_kovdataindexes.cpp
                 ${PROJECT_SOURCE_DIR}/tests/core/OldLayoutFile.h
                 LIBS talvern_cardload talvern_editcheck talvern_trialbalance)
