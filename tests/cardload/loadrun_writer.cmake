# The load run: the rows it stores, the month's clearing, repeated runs, and the rollback of a
# run that fails, is abandoned or is killed half way.
set(loadrun_rows ${CMAKE_CURRENT_LIST_DIR}/LoadRunRows.h ${CMAKE_CURRENT_LIST_DIR}/CardTestText.h)
set(loadrun_fixture ${CMAKE_CURRENT_LIST_DIR}/LoadRunFixture.h ${CMAKE_CURRENT_LIST_DIR}/EditRunFixture.h ${loadrun_rows})
talvern_add_test(test_loadrun_writer SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_loadrunwriter.cpp ${loadrun_fixture}
                 LIBS talvern_cardload_forms talvern_platform_testing)
# The kill test starts a load run in a child process and kills it half way.
add_executable(loadrun_child ${CMAKE_CURRENT_LIST_DIR}/loadrun_child.cpp ${loadrun_rows})
target_link_libraries(loadrun_child PRIVATE talvern_cardload Qt6::Test)
talvern_add_test(test_loadrun_kill SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_loadrunkill.cpp ${loadrun_fixture}
                 LIBS talvern_cardload_forms talvern_platform_testing)
target_compile_definitions(test_loadrun_kill PRIVATE LOADRUN_CHILD="$<TARGET_FILE:loadrun_child>")
add_dependencies(test_loadrun_kill loadrun_child)
talvern_add_test(test_loadrun_locks SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_loadrunlocks.cpp ${loadrun_fixture}
                 ${PROJECT_SOURCE_DIR}/tests/core/DbHolder.h ${PROJECT_SOURCE_DIR}/tests/core/DamagedFile.h
                 LIBS talvern_cardload_forms talvern_platform_testing)
talvern_use_db_holder(test_loadrun_locks)
