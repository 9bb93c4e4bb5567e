# bench_kov05: the daily proofs in voucher sequence over a month of a million receipts (KOV05R shown
# in the grid) and a million payments (KOV05P printed into a PDF file).
add_executable(bench_kov05 ${CMAKE_CURRENT_LIST_DIR}/bench_kov05.cpp)
target_link_libraries(bench_kov05 PRIVATE talvern_dailyproofs talvern_core talvern_platform_qt)
