# bench_trialbalance: both trial balance passes over a month of a million vouchers.
add_executable(bench_trialbalance ${CMAKE_CURRENT_LIST_DIR}/bench_trialbalance.cpp)
target_link_libraries(bench_trialbalance PRIVATE talvern_trialbalance)
