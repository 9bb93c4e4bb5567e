# bench_auditreport: the tasks-performed report over a million audit rows, displayed and laid out.
add_executable(bench_auditreport ${CMAKE_CURRENT_LIST_DIR}/bench_auditreport.cpp)
target_link_libraries(bench_auditreport PRIVATE talvern_admin talvern_core talvern_platform_qt)
