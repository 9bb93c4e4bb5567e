# bench_kov06p: the daily proof of payments by bank over a month of a million payments, shown in the
# grid and printed into a PDF file.
add_executable(bench_kov06p ${CMAKE_CURRENT_LIST_DIR}/bench_kov06p.cpp)
target_link_libraries(bench_kov06p PRIVATE talvern_dailyproofs talvern_core talvern_platform_qt)
