#!/usr/bin/env bash
# screenshot-forms.sh [BUILD_DIR] [OUT_FOLDER]: under Xvfb at 1366x768, over demo data directories, saved
# as PNGs: the edit form, the edit run's display and the edit check's display; the report selection
# screen, the general ledger shown maximised, the tasks-performed form showing its grid and the system
# variables form on the whole screen. BUILD_DIR is configured when it has not been yet.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build/screenshot}
out=${2:-$dir/forms}
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja -DTALVERN_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$dir" --parallel 3 --target forms_screenshot report_screens_screenshot
screen="-screen 0 1366x768x24"
xvfb-run -a -s "$screen" "$dir/tests/editcheck/forms_screenshot" "$out"
xvfb-run -a -s "$screen" "$dir/tests/app/report_screens_screenshot" "$out"
