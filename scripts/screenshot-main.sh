#!/usr/bin/env bash
# screenshot-main.sh [BUILD_DIR] [OUT.png]: the main window (system login, Database list open)
# under Xvfb, saved as a PNG. BUILD_DIR is configured when it has not been yet.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build/screenshot}
out=${2:-$dir/main-window.png}
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja -DTALVERN_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$dir" --target mainform_screenshot
xvfb-run -a -s "-screen 0 1280x800x24" "$dir/tests/core/mainform_screenshot" "$out"
echo "$out"
