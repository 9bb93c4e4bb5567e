# What the transaction reports share: their line texts, group totals and the selection's texts.
talvern_add_test(test_report_detail_line SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_detailline.cpp LIBS talvern_report)
talvern_add_test(test_report_selection SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_selectionlogic.cpp LIBS talvern_report)
talvern_add_test(test_report_group_totals SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_grouptotals.cpp LIBS talvern_report)
