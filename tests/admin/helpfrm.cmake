talvern_add_test(test_helpfrm SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_helpfrm.cpp ${CMAKE_CURRENT_LIST_DIR}/AdminFixture.h
                 ${PROJECT_SOURCE_DIR}/tests/core/LoginFixture.h LIBS talvern_admin_forms talvern_platform_testing)
