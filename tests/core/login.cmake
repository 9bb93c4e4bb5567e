talvern_add_test(test_processperiod SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_processperiod.cpp LIBS talvern_core)
talvern_add_test(test_accessrights SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_accessrights.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/MainWindowShell.h ${CMAKE_CURRENT_LIST_DIR}/LoginFixture.h
                 LIBS talvern_core_forms talvern_platform_testing)
talvern_add_test(test_login SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_login.cpp ${CMAKE_CURRENT_LIST_DIR}/LoginFixture.h
                 LIBS talvern_core talvern_platform_testing)
talvern_add_test(test_pwform SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pwform.cpp ${CMAKE_CURRENT_LIST_DIR}/LoginFixture.h
                 LIBS talvern_core_forms talvern_platform_testing)
talvern_add_test(test_userpasswords SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_userpasswords.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/LoginFixture.h LIBS talvern_core talvern_platform_testing)
