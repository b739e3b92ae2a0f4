#!/usr/bin/env bash
# Usage: run-flow.sh DRIVE FLOW
# FLOW is a script, or a folder whose *.flow files run in name order and share one home. A Vorulent2.json, its last
# good copy Vorulent2.json.bak or a settings.json in the folder is there at the first start. A line "# options: ..." gives a script's own flags.
set -euo pipefail
drive=$(realpath "$1")
flow=$(realpath "$2")

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
mkdir -p "$XDG_DATA_HOME/vorulent" "$XDG_CONFIG_HOME/vorulent"
cd "$home"

scripts=("$flow")
if [[ -d $flow ]]; then
  scripts=("$flow"/*.flow)
  for save in Vorulent2.json Vorulent2.json.bak; do
    [[ ! -f $flow/$save ]] || cp "$flow/$save" "$XDG_DATA_HOME/vorulent"
  done
  [[ ! -f $flow/settings.json ]] || cp "$flow/settings.json" "$XDG_CONFIG_HOME/vorulent"
fi

for script in "${scripts[@]}"; do
  read -ra options <<<"$(sed -n 's/^# options://p' "$script")"
  # The date is fixed because December changes the music.
  if ! "$drive" --date 2024-06-01 "${options[@]}" script "$script" >answers; then
    echo "$script failed:"
    grep -Ev '^\s*(#|$)' "$script" | paste - answers | cut -c1-400
    exit 1
  fi
done
