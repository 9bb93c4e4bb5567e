# bench_editrun: an edit run over 200,000 cards of four operators (10% rejected) shown in the edit
# form's grid, and the same printed into a PDF file.
add_executable(bench_editrun ${CMAKE_CURRENT_LIST_DIR}/bench_editrun.cpp)
target_link_libraries(bench_editrun PRIVATE talvern_cardload_forms)
