talvern_add_test(test_databasefileforms
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_databasefileforms.cpp ${CMAKE_CURRENT_LIST_DIR}/DatabaseFileFixture.h
          ${PROJECT_SOURCE_DIR}/tests/core/DbTestFixture.h
  LIBS talvern_sysadmin_forms talvern_platform_testing)
