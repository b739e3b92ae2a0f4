#!/usr/bin/env bash
# Usage: lint.sh [FILE...]
# Runs clang-tidy over the given sources, or over all of them, which takes long. Fails on any finding.
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")

cmake -S "$root" --preset release --log-level=WARNING >/dev/null
(($#)) || mapfile -d '' sources < <(find "$root"/{src,tools,tests,bench} -name '*.cpp' -print0)
printf '%s\0' "$@" "${sources[@]}" |
  xargs -0 -n 1 -P "$(nproc)" clang-tidy --quiet -p "$root/build/release" --extra-arg=-Wno-unknown-warning-option
