#!/usr/bin/env bash
# Builds Vorulent and starts it with the given arguments.
set -euo pipefail
root=$(dirname "$0")
"$root/scripts/build.sh" release vorulent vorulent-drive vorulent-bench >&2
exec "$root/build/release/vorulent" "$@"
