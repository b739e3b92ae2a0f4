#!/usr/bin/env bash
# Usage: autoplay.sh DRIVE MODE FIELD LEAST MOST
# The automatic player must finish MODE, with a number from LEAST to MOST in that field of its last line.
set -euo pipefail

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
result=$(XDG_DATA_HOME=$home XDG_CONFIG_HOME=$home "$1" --seed 1 --date 2024-06-01 "$2")
echo "$result"
[[ $result =~ \"$3\":([0-9]+) ]]
((BASH_REMATCH[1] >= $4 && BASH_REMATCH[1] <= $5))
