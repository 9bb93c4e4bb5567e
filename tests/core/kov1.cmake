talvern_add_test(test_kov1 SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_kov1.cpp LIBS talvern_core talvern_platform_testing)
talvern_add_test(test_passwordcipher SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_passwordcipher.cpp LIBS talvern_core)
talvern_add_test(test_datadirectory SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_datadirectory.cpp LIBS talvern_core)
talvern_add_test(test_centreform SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_centreform.cpp LIBS talvern_core_forms)
