# bench_loadrun: a load run of a million valid cards through the edit form, its rate against a bare
# loop of prepared inserts of the same rows, and its peak memory against a run of a quarter of them.
add_executable(bench_loadrun ${CMAKE_CURRENT_LIST_DIR}/bench_loadrun.cpp)
target_link_libraries(bench_loadrun PRIVATE talvern_cardload_forms)
