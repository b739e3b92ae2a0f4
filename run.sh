#!/usr/bin/env bash
# Builds Vorulent, without its tests, and starts it with the given arguments.
set -euo pipefail
root=$(dirname "$0")
"$root/scripts/build.sh" --no-tests release vorulent >&2
exec "$root/build/release/vorulent" "$@"
