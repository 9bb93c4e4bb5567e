talvern_add_test(test_databasefileforms
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_databasefileforms.cpp ${CMAKE_CURRENT_LIST_DIR}/DatabaseFileFixture.h
          ${PROJECT_SOURCE_DIR}/tests/core/DbTestFixture.h
  LIBS talvern_admin_forms talvern_platform_testing)
# Holds a file in a process of its own, as another program would.
add_executable(fileholder_child ${CMAKE_CURRENT_LIST_DIR}/fileholder_child.cpp)
target_link_libraries(fileholder_child PRIVATE talvern_core_db)
target_compile_definitions(test_databasefileforms PRIVATE FILEHOLDER_CHILD="$<TARGET_FILE:fileholder_child>")
add_dependencies(test_databasefileforms fileholder_child)
