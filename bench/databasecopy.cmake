# Backup and packing of a 1 GB DATN file, against a plain copy of the same file in the same run.
add_executable(bench_databasecopy ${CMAKE_CURRENT_LIST_DIR}/bench_databasecopy.cpp)
target_link_libraries(bench_databasecopy PRIVATE talvern_core_db)
