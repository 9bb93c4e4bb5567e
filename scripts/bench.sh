#!/usr/bin/env bash
# Builds in Release and runs every benchmark program; each prints lines "bench: NAME VALUE UNIT".
# A benchmark that fails is named and makes the whole run fail, after the others have run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build/release -DCMAKE_BUILD_TYPE=Release -DTALVERN_BUILD_BENCH=ON
export QT_QPA_PLATFORM=offscreen
failed=()
for b in build/release/bench/bench_*; do
  # the build's own folders (bench_*_autogen) share the prefix
  [ -f "$b" ] && [ -x "$b" ] || continue
  status=0
  "$b" || status=$?
  [ "$status" -eq 0 ] || failed+=("$(basename "$b") (status $status)")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "benchmarks failed: ${failed[*]}" >&2
  exit 1
fi
