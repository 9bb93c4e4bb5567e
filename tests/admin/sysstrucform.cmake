talvern_add_test(test_sysstrucform SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_sysstrucform.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/AdminFixture.h ${PROJECT_SOURCE_DIR}/tests/core/LoginFixture.h
                 LIBS talvern_admin_forms talvern_platform_testing)
