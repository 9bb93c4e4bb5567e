# bench_ledgers: the journal voucher report shown in the grid and the stores issue listing printed
# into a PDF file, each over a month of a million lines.
add_executable(bench_ledgers ${CMAKE_CURRENT_LIST_DIR}/bench_ledgers.cpp)
target_link_libraries(bench_ledgers PRIVATE talvern_ledgers talvern_core talvern_platform_qt)
