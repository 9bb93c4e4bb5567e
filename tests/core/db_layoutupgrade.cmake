# Files of an earlier layout brought to the current one at their opening, and a killed upgrade.
add_executable(layoutupgrade_child ${CMAKE_CURRENT_LIST_DIR}/layoutupgrade_child.cpp)
target_link_libraries(layoutupgrade_child PRIVATE talvern_core_db)
talvern_add_test(test_db_layoutupgrade SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_db_layoutupgrade.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/OldLayoutFile.h LIBS talvern_core_db)
target_compile_definitions(test_db_layoutupgrade PRIVATE LAYOUTUPGRADE_CHILD="$<TARGET_FILE:layoutupgrade_child>")
add_dependencies(test_db_layoutupgrade layoutupgrade_child)
