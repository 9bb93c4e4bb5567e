talvern_add_test(test_tasksperformed SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_tasksperformed.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/AdminFixture.h ${PROJECT_SOURCE_DIR}/tests/core/LoginFixture.h
                 ${PROJECT_SOURCE_DIR}/tests/core/OldLayoutFile.h
                 LIBS talvern_admin Qt6::Widgets talvern_platform_testing)
talvern_add_test(test_auditfrm SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_auditfrm.cpp ${CMAKE_CURRENT_LIST_DIR}/AdminFixture.h
                 ${PROJECT_SOURCE_DIR}/tests/core/LoginFixture.h LIBS talvern_admin_forms talvern_platform_testing)
