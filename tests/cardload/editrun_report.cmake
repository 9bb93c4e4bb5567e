# The edit run: its report lines, the printed and displayed report driven through the edit form,
# the run's decisions, and one report read back from its PDF.
set(editrun_fixture ${CMAKE_CURRENT_LIST_DIR}/EditRunFixture.h ${CMAKE_CURRENT_LIST_DIR}/CardTestText.h)
talvern_add_test(test_editrun_lines SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_editrunlines.cpp LIBS talvern_cardload)
talvern_add_test(test_editrun_print SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_editrunprint.cpp ${editrun_fixture}
                 LIBS talvern_cardload_forms talvern_platform_testing)
talvern_add_test(test_editrun_display SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_editrundisplay.cpp ${editrun_fixture}
                 LIBS talvern_cardload_forms talvern_platform_testing)
talvern_add_test(test_editrun_decisions SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_editrundecisions.cpp ${editrun_fixture}
                 LIBS talvern_cardload_forms talvern_platform_testing)
talvern_add_test(test_editrun_pdf
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_editrunpdf.cpp ${editrun_fixture}
  LIBS talvern_cardload_forms talvern_platform_testing talvern_tests_support)
talvern_add_test(test_editrun_cardfiles SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_editruncardfiles.cpp ${editrun_fixture}
                 LIBS talvern_cardload_forms talvern_platform_testing)
