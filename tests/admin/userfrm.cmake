talvern_add_test(test_levelguard SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_levelguard.cpp LIBS talvern_admin)
talvern_add_test(test_userfrm SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_userfrm.cpp ${CMAKE_CURRENT_LIST_DIR}/AdminFixture.h
                 ${PROJECT_SOURCE_DIR}/tests/core/LoginFixture.h LIBS talvern_admin_forms talvern_platform_testing)
