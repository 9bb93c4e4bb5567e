# The month's readers and the load run's clearing are each served by one of KovData's indexes.
talvern_add_test(test_kovdata_indexes SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_kovdataindexes.cpp
                 LIBS talvern_cardload talvern_editcheck talvern_trialbalance)
