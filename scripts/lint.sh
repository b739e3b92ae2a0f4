#!/usr/bin/env bash
# Usage: lint.sh [FILE...]
# Runs clang-tidy over the given sources, or over all of them, which takes long. Fails on any finding, and ends
# with one line that says whether there was one: clang's own "N warnings generated." counts only the warnings
# that it hid, in headers outside the project.
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")

# The tests' sources are checked too, so they need their compile commands.
cmake -S "$root" --preset release --log-level=WARNING -DVORULENT_TESTS=ON >/dev/null
sources=("$@")
((${#sources[@]})) || mapfile -d '' sources < <(find "$root"/{src,tools,tests,bench} -name '*.cpp' -print0)
if printf '%s\0' "${sources[@]}" |
  xargs -0 -n 1 -P "$(nproc)" clang-tidy --quiet -p "$root/build/release" --extra-arg=-Wno-unknown-warning-option; then
  echo "clang-tidy found nothing (sources checked: ${#sources[@]})."
else
  echo "clang-tidy found something in the files above, or could not read one."
  exit 1
fi
