# talvern_add_test(NAME [NO_TEST] SOURCES a.cpp b.cpp LIBS lib1 lib2)
# One QtTest executable per test file group, run offscreen under ctest. With NO_TEST the program is
# built and the caller adds its tests (one per data row, say) with talvern_test_environment.
function(talvern_add_test name)
  cmake_parse_arguments(T "NO_TEST" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  # Everything a test reads lives inside the repository, so a bare clone passes.
  target_compile_definitions(${name} PRIVATE TALVERN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                              TALVERN_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
  if(NOT T_NO_TEST)
    add_test(NAME ${name} COMMAND ${name})
    talvern_test_environment(${name})
  endif()
endfunction()

# Every test runs offscreen. Under the sanitizers a leak fails the test: the whole suite, Qt and the
# font libraries below it included, ends with nothing left unfreed, so no leak is excused.
function(talvern_test_environment test)
  set_tests_properties(${test} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1"
    TIMEOUT 600)
endfunction()

