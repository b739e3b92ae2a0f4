#!/usr/bin/env bash
# Usage: monkey.sh DRIVE
# A short run of random play must break nothing, and must get beyond the menus.
set -euo pipefail

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config

result=$("$1" --size 568x320 --date 2024-06-01 monkey --events 6000)
echo "$result"
[[ $result == '{"events":6000,"states":['*WK_WorldMapState* && $result == *InGame* ]]
