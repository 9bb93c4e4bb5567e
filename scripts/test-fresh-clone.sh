#!/usr/bin/env bash
# test-fresh-clone.sh [REF]: clones this repository's REF (default HEAD) into an empty temporary folder,
# with nothing beside it, and runs the README's test command there: what a new machine would see.
set -euo pipefail
cd "$(dirname "$0")/.."
ref=${1:-HEAD}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone --quiet --no-local . "$work/talvern"
git -C "$work/talvern" checkout --quiet --detach "$(git rev-parse "$ref")"
"$work/talvern/scripts/test.sh"
