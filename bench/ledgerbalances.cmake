# bench_ledgerbalances: the general ledger and the fund and budget report over a trial balance computed from
# a month of a million vouchers, shown in the grid and printed into a PDF file.
add_executable(bench_ledgerbalances ${CMAKE_CURRENT_LIST_DIR}/bench_ledgerbalances.cpp)
target_link_libraries(bench_ledgerbalances PRIVATE talvern_ledgers talvern_trialbalance talvern_core talvern_platform_qt)
