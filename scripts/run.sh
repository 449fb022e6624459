#!/usr/bin/env bash
# Sets up, builds and starts the judging console. Arguments are passed to the console.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [ ! -x build/app/jurex ]; then
  echo "The console executable is not built yet: only the judging core and its tests exist so far." >&2
  exit 1
fi
exec build/app/jurex "$@"
