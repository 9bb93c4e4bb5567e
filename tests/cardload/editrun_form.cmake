# The edit form offscreen: its load, activate and list rules, "Prev. Screen" and "&Close Display".
talvern_add_test(test_editrun_form SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_editform.cpp ${CMAKE_CURRENT_LIST_DIR}/EditRunFixture.h
                 ${CMAKE_CURRENT_LIST_DIR}/CardTestText.h LIBS talvern_cardload_forms talvern_platform_testing)
