#!/usr/bin/env bash
# The sanitizer build ends cleanly with status 0 when the player leaves by
# Exit on a real X display: no leak of the program's own, the one library's
# leak suppressed (LSAN_OPTIONS, from the test's environment). Skipped (77)
# where Xvfb or xdotool is missing.
# Argument: the program.
set -uo pipefail
program="$1"
. "$(dirname "$0")/own_x_display.sh" 201

"$program" >/dev/null 2>"$runtime_dir/err" &
game=$!
# The title screen opens a board by itself; its Game menu holds Exit.
board=""
for _ in $(seq 1200); do
  board="$(xdotool search --onlyvisible --name " - " 2>/dev/null | head -1)"
  [ -n "$board" ] && break
  sleep 0.5
done
if [ -z "$board" ]; then
  echo "FAIL no board window opened"
  cat "$runtime_dir/err"
  exit 1
fi
# Alt+G opens the Game menu once the window takes keys: it is pressed again
# until the menu's own window shows, however slowly the machine starts.
menu_open() { [ "$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | grep -c .)" -ge 2 ]; }
for _ in $(seq 60); do
  xdotool windowfocus --sync "$board" 2>/dev/null
  xdotool key --window "$board" alt+g
  for _ in $(seq 50); do menu_open && break; sleep 0.1; done
  menu_open && break
done
if ! menu_open; then
  echo "FAIL the Game menu never opened"
  exit 1
fi
xdotool key x
status=124
for _ in $(seq 3000); do
  if ! kill -0 "$game" 2>/dev/null; then
    wait "$game"
    status=$?
    break
  fi
  sleep 0.1
done
game=""
if [ "$status" -ne 0 ]; then
  echo "FAIL the program ended with status $status, standard error:"
  sed 's/^/  | /' "$runtime_dir/err"
  exit 1
fi
echo "ok   Exit ends the program with status 0"
