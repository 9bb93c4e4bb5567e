# The load run through the edit form: what it stores whatever is printed, the edit run storing
# nothing, a second run with and without Check2 and its one question (the form drawn behind it), the
# width question and a failure half way.
talvern_add_test(test_loadrun_form SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_loadrunform.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/LoadRunFixture.h ${CMAKE_CURRENT_LIST_DIR}/LoadRunRows.h
                 ${CMAKE_CURRENT_LIST_DIR}/EditRunFixture.h ${CMAKE_CURRENT_LIST_DIR}/CardTestText.h
                 LIBS talvern_cardload_forms talvern_platform_testing)
