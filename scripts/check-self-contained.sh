#!/usr/bin/env bash
# Fails when a tracked file points outside the repository: a clone with nothing beside it must build
# and pass its tests. Refused are a way up out of the project (its source folder's parent, a sibling
# folder) and any absolute path into where a machine keeps its files, whoever's machine it is. The
# system's own interfaces (/dev, /proc, /usr/bin/env) are no one's layout; the tests' made-up paths,
# which nothing opens, live under /data.
set -euo pipefail
cd "$(dirname "$0")/.."
up='(PROJECT|CMAKE)_SOURCE_DIR\}/\.\.|\.\./shared'
machine='(^|[^[:alnum:]_.~$}/-])/(work|home|tmp|root|mnt|media|opt|srv|var|run|etc|scratch|private|Users|usr/local)(/|[^[:alnum:]_.-]|$)'
if git grep -nIE "$up|$machine" -- . ':!scripts/check-self-contained.sh'; then
  echo "these lines reach outside the repository; keep what they need inside it" >&2
  exit 1
fi
