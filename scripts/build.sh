#!/usr/bin/env bash
# Usage: build.sh PRESET [TARGET...]
# Installs whatever packages.txt lists and the machine lacks, then configures and builds.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
while read -r package; do
  [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done < <(grep -Ev '^(#|$)' packages.txt)

if ((${#missing[@]})); then
  echo "Installing ${missing[*]}"
  asRoot=()
  ((EUID == 0)) || asRoot=(sudo)
  "${asRoot[@]}" apt-get update -qq
  "${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

preset=$1
shift
cmake --preset "$preset" --log-level=WARNING -DVORULENT_WERROR="${CI:-OFF}" >/dev/null
cmake --build --preset "$preset" ${1:+--target "$@"}
