#!/usr/bin/env bash
# Usage: command-line.sh BUILD_FOLDER
# Whatever stops a program from starting gets one clear line and a non-zero exit.
set -euo pipefail
PATH=$1:$PATH
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home XDG_CONFIG_HOME=$home
unset XDG_RUNTIME_DIR DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

refuses() {
  local reason=$1 output
  shift
  if output=$(timeout 20 "$@" 2>&1 </dev/null) || [[ $output != *"$reason"* || $output == *$'\n'* ]]; then
    echo "\"$*\" should fail with one line about \"$reason\", but said: $output"
    exit 1
  fi
}

[[ $(vorulent --version) == "Vorulent "* ]]
[[ $(vorulent --help) == *Escape*Vorulent2.json*settings.json* ]]
refuses --bogus vorulent --bogus
refuses "bad size" vorulent --size 800x600x3
refuses "bad size" vorulent --size 100x100
refuses "no display" vorulent
refuses "bad date" vorulent-drive --date 2023-02-29 script
refuses "cannot read" vorulent-drive script "$home/missing.flow"
refuses "cannot read" vorulent-drive script "$home"

mkdir -p "$home/vorulent"
echo '{"leaderboard": ' >"$home/vorulent/settings.json"
refuses settings.json vorulent
