# bench_editcheck: the edit check of a month of a million vouchers, printed into a PDF file.
add_executable(bench_editcheck ${CMAKE_CURRENT_LIST_DIR}/bench_editcheck.cpp)
target_link_libraries(bench_editcheck PRIVATE talvern_editcheck talvern_core talvern_platform_qt)
