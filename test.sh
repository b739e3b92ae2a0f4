#!/usr/bin/env bash
# Builds everything and runs every test. "./test.sh asan" does so under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}
if [[ $# -gt 1 || ! $preset =~ ^(release|asan)$ ]]; then
  echo "usage: ./test.sh [asan]" >&2
  exit 2
fi
scripts/build.sh "$preset"
ctest --preset "$preset" -j "$(nproc)"
