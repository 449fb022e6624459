#!/usr/bin/env bash
# Sets up, builds and starts the judging console. Arguments are passed to the console.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec build/app/jurex "$@"
