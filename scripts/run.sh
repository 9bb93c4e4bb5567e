#!/usr/bin/env bash
# Installs what is missing, builds, creates a demo data directory when there is none, and starts
# the program on it. The data directory is $TALVERN_DATA_DIR, or ~/VEZIZURAR.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Only the program and the administration program: the tests are the test command's business.
scripts/build.sh build/release -DCMAKE_BUILD_TYPE=Release -DTALVERN_BUILD_BENCH=OFF -- talvern talvern-admin
data_dir=${TALVERN_DATA_DIR:-$HOME/VEZIZURAR}
if [ ! -d "$data_dir" ]; then
  build/release/tools/talvern-admin demo "$data_dir"
fi
exec build/release/app/talvern --data-dir "$data_dir" "$@"
