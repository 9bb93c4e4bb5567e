talvern_add_test(test_editcheck
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_editcheck.cpp ${CMAKE_CURRENT_LIST_DIR}/EditCheckFixture.h
  LIBS talvern_editcheck talvern_platform_testing)
talvern_add_test(test_checkform
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_checkform.cpp ${CMAKE_CURRENT_LIST_DIR}/EditCheckFixture.h
  LIBS talvern_editcheck_forms talvern_platform_testing)
# Reads the printed PDF back with the poppler tools, through the probe the Qt printer's own test uses.
talvern_add_test(test_editcheck_pdf
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_editcheckpdf.cpp ${CMAKE_CURRENT_LIST_DIR}/EditCheckFixture.h
  LIBS talvern_editcheck talvern_platform_qt talvern_platform_testing talvern_tests_support)
# Not a test: scripts/screenshot-forms.sh runs it under Xvfb to picture the edit and check forms.
add_executable(forms_screenshot ${CMAKE_CURRENT_LIST_DIR}/forms_screenshot.cpp)
target_link_libraries(forms_screenshot PRIVATE talvern_cardload_forms talvern_editcheck_forms talvern_tools
                      talvern_platform_qt talvern_platform_testing Qt6::Test)
