talvern_add_test(test_editcheck
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_editcheck.cpp ${CMAKE_CURRENT_LIST_DIR}/EditCheckFixture.h
  LIBS talvern_editcheck talvern_platform_testing)
