# Only the database layer talks to the engine: no source outside core/db includes its header or
# calls it. The benchmarks' bare-engine baselines measure the engine itself and are let through.
# Run as: cmake -DSOURCE_DIR=<project> -P EngineOnlyInDbLayer.cmake
set(allowed
  "^core/db/"
  "^tests/"
  "^bench/bench_tableaccess\\.cpp$")
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h")
set(offenders "")
foreach(source ${sources})
  if(source MATCHES "^build")
    continue()
  endif()
  set(let_through FALSE)
  foreach(pattern ${allowed})
    if(source MATCHES "${pattern}")
      set(let_through TRUE)
    endif()
  endforeach()
  if(let_through)
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${source}" hits REGEX "sqlite3\\.h|sqlite3_")
  if(hits)
    list(APPEND offenders "${source}")
  endif()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " listed)
  message(FATAL_ERROR "These sources reach the database engine outside core/db:\n  ${listed}")
endif()
