# TableAccess look-ups and bulk appends against a bare SQLite loop.
add_executable(bench_tableaccess ${CMAKE_CURRENT_LIST_DIR}/bench_tableaccess.cpp)
target_link_libraries(bench_tableaccess PRIVATE talvern_core_db)
