talvern_add_test(test_cardload_cards SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cards.cpp ${CMAKE_CURRENT_LIST_DIR}/CardTestText.h
                 LIBS talvern_cardload)
talvern_add_test(test_cardload_validators SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cardvalidators.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/CardTestText.h LIBS talvern_cardload)
talvern_add_test(test_cardload_codetables SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_codetables.cpp LIBS talvern_cardload)
