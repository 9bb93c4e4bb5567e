# bench_precheck: the quick check before a program run's first write, on a 1 GB DATN file.
add_executable(bench_precheck ${CMAKE_CURRENT_LIST_DIR}/bench_precheck.cpp)
target_link_libraries(bench_precheck PRIVATE talvern_core_db)
