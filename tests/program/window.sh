#!/usr/bin/env bash
# Usage: window.sh BUILD_FOLDER, on an X display of its own.
# Starts the real game, watches it sleep, and quits it with the keyboard and the mouse in a resized window.
set -euo pipefail
PATH=$1:$PATH
home=$(mktemp -d)
export XDG_DATA_HOME=$home XDG_CONFIG_HOME=$home SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0

vorulent --size 480x320 &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$home"' EXIT

fail() {
  echo "$1"
  exit 1
}

# How often the game's main thread goes to sleep in a second.
sleeps_per_second() {
  local before after
  before=$(awk '/^voluntary_ctxt/ {print $2}' /proc/$game/status)
  sleep 1
  after=$(awk '/^voluntary_ctxt/ {print $2}' /proc/$game/status)
  echo $((after - before))
}

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vorulent$')
[[ $(xdotool getwindowgeometry "$window") == *480x320* ]] || fail "the window has the wrong size"
(($(sleeps_per_second) > 0)) || fail "the game does not sleep between frames"

xdotool windowunmap --sync "$window"
for attempt in {1..10}; do
  (($(sleeps_per_second) > 0)) || break
  ((attempt < 10)) || fail "the game keeps waking while it is out of sight"
done
xdotool windowmap --sync "$window" windowsize --sync "$window" 960 640 windowfocus --sync "$window"

# The drive tool knows where the dialog's button lies; in the doubled window it lies twice as far.
read -r x y < <(printf 'step 60\nkey back\ndump\n' | vorulent-drive --size 480x320 script |
  grep -o '"path":"WarningSmall/okButton"[^}]*' | awk -F '[:,]' '{print int(2 * $4 + $8), int(2 * $6 + $10)}')
for _ in {1..30}; do
  xdotool key Escape sleep 0.3 mousemove --window "$window" "$x" "$y" click 1 sleep 0.3 || true
  if ! kill -0 $game 2>/dev/null; then
    wait $game
    exit
  fi
done
fail "Escape and a click on OK did not quit the game"
