#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors (the benchmarks too, so they cannot rot,
# though they are not run here) and runs every test offscreen, then again in an AddressSanitizer +
# UBSan build that also fails a test on a leak.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

scripts/build.sh build/test -DCMAKE_BUILD_TYPE=Debug -DTALVERN_WERROR=ON -DTALVERN_BUILD_BENCH=ON
ctest --test-dir build/test --output-on-failure -j "$jobs"

scripts/build.sh build/asan -DCMAKE_BUILD_TYPE=Debug -DTALVERN_WERROR=ON -DTALVERN_SANITIZE=ON -DTALVERN_BUILD_BENCH=OFF
ctest --test-dir build/asan --output-on-failure -j "$jobs"
