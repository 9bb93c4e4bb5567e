talvern_add_test(test_db_files SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_db_files.cpp LIBS talvern_core_db)
# The copy of database files; its kill test copies in a child process and kills it on the way.
add_executable(dbcopy_child ${CMAKE_CURRENT_LIST_DIR}/dbcopy_child.cpp)
target_link_libraries(dbcopy_child PRIVATE talvern_core_db)
talvern_add_test(test_db_copy SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_db_copy.cpp ${CMAKE_CURRENT_LIST_DIR}/DbTestFixture.h
                 LIBS talvern_core_db)
target_compile_definitions(test_db_copy PRIVATE DBCOPY_CHILD="$<TARGET_FILE:dbcopy_child>")
add_dependencies(test_db_copy dbcopy_child)
