#!/usr/bin/env bash
# Builds in Release and runs every benchmark program; each prints lines "bench: NAME VALUE UNIT".
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build/release -DCMAKE_BUILD_TYPE=Release -DTALVERN_BUILD_BENCH=ON
export QT_QPA_PLATFORM=offscreen
for b in build/release/bench/bench_*; do
  [ -x "$b" ] || continue
  "$b"
done
