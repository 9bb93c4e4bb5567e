#!/usr/bin/env bash
# Fails when a build, test or script file points outside the repository: a clone with nothing
# beside it must build and pass its tests.
set -euo pipefail
cd "$(dirname "$0")/.."
# the project's parent folder, a sibling folder, or an absolute path on one machine
outside='(PROJECT|CMAKE)_SOURCE_DIR\}/\.\.|\.\./shared|/work/'
if git grep -nE "$outside" -- CMakeLists.txt '*.cmake' '**/CMakeLists.txt' scripts tests .ci \
     ':!scripts/check-self-contained.sh'; then
  echo "these lines reach outside the repository; keep what they need inside it" >&2
  exit 1
fi
