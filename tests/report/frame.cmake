talvern_add_test(test_report_page_layout SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_reportpagelayout.cpp
                 LIBS talvern_report talvern_platform_testing)
talvern_add_test(test_profile_wrap SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_profilewrap.cpp
                 LIBS talvern_report talvern_platform_testing)
talvern_add_test(test_report_options SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_reportoptions.cpp LIBS talvern_report talvern_platform_testing)
talvern_add_test(test_chosen_output SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_chosenoutput.cpp
                 LIBS talvern_report talvern_platform_testing)
