# The profile reports: charts of accounts and suppliers codes, printed and displayed.
talvern_add_test(test_charts_report SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_chartsreport.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/ProfilesFixture.h LIBS talvern_reference_profiles talvern_platform_testing)
talvern_add_test(test_suppliers_report SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_suppliersreport.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/ProfilesFixture.h LIBS talvern_reference_profiles talvern_platform_testing)
talvern_add_test(test_profile_forms SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_profileforms.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/ProfilesFixture.h LIBS talvern_reference_forms talvern_platform_testing)
# Reads the printed PDF back with the poppler tools, through the probe the Qt printer's own test uses.
talvern_add_test(test_profiles_pdf
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_profilespdf.cpp ${CMAKE_CURRENT_LIST_DIR}/ProfilesFixture.h
  LIBS talvern_reference_profiles talvern_platform_qt talvern_platform_testing talvern_tests_support)
talvern_add_test(test_profile_headings SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_profileheadings.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/ProfilesFixture.h LIBS talvern_reference_profiles talvern_platform_testing)
