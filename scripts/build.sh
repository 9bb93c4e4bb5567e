#!/usr/bin/env bash
# build.sh DIR [cmake options...] [-- targets...]: configures (once) and builds with Ninja; the whole
# project, or only the targets named after "--".
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift
options=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
[ $# -gt 0 ] && shift
cmake -S . -B "$dir" -G Ninja "${options[@]}" >/dev/null
cmake --build "$dir" --parallel "$(nproc)" ${1:+--target "$@"}
