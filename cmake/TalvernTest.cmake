# talvern_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2)
# One QtTest executable per test file group, run offscreen under ctest.
function(talvern_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  # Everything a test reads lives inside the repository, so a bare clone passes.
  target_compile_definitions(${name} PRIVATE TALVERN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                              TALVERN_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0;UBSAN_OPTIONS=print_stacktrace=1"
    TIMEOUT 600)
endfunction()

