# bench_profiles: the charts-of-accounts report of 20,000 accounts printed into a PDF file.
add_executable(bench_profiles ${CMAKE_CURRENT_LIST_DIR}/bench_profiles.cpp)
target_link_libraries(bench_profiles PRIVATE talvern_reference_profiles talvern_platform_qt)
