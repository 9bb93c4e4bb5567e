talvern_add_test(test_db_transaction SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_db_transaction.cpp LIBS talvern_core_db)
# Another program holding a database file, for the tests of runs that meet one.
add_executable(db_holder ${CMAKE_CURRENT_LIST_DIR}/db_holder.cpp)
target_link_libraries(db_holder PRIVATE talvern_core_db)
# talvern_use_db_holder(TEST): the test runs db_holder through DbHolder.h.
function(talvern_use_db_holder name)
  target_compile_definitions(${name} PRIVATE DB_HOLDER="$<TARGET_FILE:db_holder>")
  add_dependencies(${name} db_holder)
endfunction()
talvern_add_test(test_db_fileerrors SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_db_fileerrors.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/DbHolder.h LIBS talvern_core_db)
talvern_use_db_holder(test_db_fileerrors)
