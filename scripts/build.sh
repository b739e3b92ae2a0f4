#!/usr/bin/env bash
# Usage: build.sh [--no-tests] PRESET [TARGET...]
# Installs the packages of packages/ that the machine lacks, then configures and builds. With --no-tests, only
# those that building and playing need, and the tests and the benchmark stay out of the build.
set -euo pipefail
cd "$(dirname "$0")/.."

lists=(packages/build.txt packages/test.txt)
purpose="build, play and test Vorulent"
tests=ON
if [[ ${1-} == --no-tests ]]; then
  lists=(packages/build.txt)
  purpose="build and play Vorulent"
  tests=OFF
  shift
fi

missing=()
while read -r package; do
  [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done < <(grep -hEv '^(#|$)' "${lists[@]}")

if ((${#missing[@]})); then
  echo "Installing what is needed to $purpose, with the packages these depend on: ${missing[*]}"
  asRoot=()
  ((EUID == 0)) || asRoot=(sudo)
  "${asRoot[@]}" apt-get update -qq
  "${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

preset=$1
shift
cmake --preset "$preset" --log-level=WARNING -DVORULENT_WERROR="${CI:-OFF}" -DVORULENT_TESTS=$tests >/dev/null
cmake --build --preset "$preset" ${1:+--target "$@"}
