#!/usr/bin/env bash
# screenshot-forms.sh [BUILD_DIR] [OUT_FOLDER]: the edit form, the edit run's display and the edit
# check's display over a demo data directory under Xvfb, saved as PNGs. BUILD_DIR is configured when it
# has not been yet.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build/screenshot}
out=${2:-$dir/forms}
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja -DTALVERN_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$dir" --target forms_screenshot
xvfb-run -a -s "-screen 0 1280x800x24" "$dir/tests/editcheck/forms_screenshot" "$out"
