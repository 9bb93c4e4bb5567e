talvern_add_test(test_taskfrm SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_taskfrm.cpp ${CMAKE_CURRENT_LIST_DIR}/AdminFixture.h
                 ${PROJECT_SOURCE_DIR}/tests/core/LoginFixture.h LIBS talvern_admin_forms talvern_platform_testing)
talvern_add_test(test_taskaccessfrm SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_taskaccessfrm.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/AdminFixture.h ${PROJECT_SOURCE_DIR}/tests/core/LoginFixture.h
                 LIBS talvern_admin_forms talvern_platform_testing)
