# bench_report: a 10,000-page report laid out through the printed-report frame into a PDF file.
add_executable(bench_report ${CMAKE_CURRENT_LIST_DIR}/bench_report.cpp)
target_link_libraries(bench_report PRIVATE talvern_report talvern_platform_qt)
