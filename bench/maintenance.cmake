# bench_maintenance: opening the chart of accounts form on a large chart.
add_executable(bench_maintenance ${CMAKE_CURRENT_LIST_DIR}/bench_maintenance.cpp)
target_link_libraries(bench_maintenance PRIVATE talvern_reference_forms)
