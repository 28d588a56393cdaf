#!/usr/bin/env bash
# The sanitizer build ends cleanly with status 0 when the player leaves by
# Exit on a real X display: no leak of the program's own, the one library's
# leak suppressed (LSAN_OPTIONS, from the test's environment). Skipped (77)
# where Xvfb or xdotool is missing.
# Argument: the program.
set -uo pipefail
program="$1"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77
runtime_dir="$(mktemp -d)"
display=""
for n in $(seq 201 299); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
Xvfb "$display" -screen 0 1400x1000x24 >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; [ -n "${game:-}" ] && kill "$game" 2>/dev/null; rm -rf "$runtime_dir"' EXIT
# The suite runs on the offscreen platform; this test needs the real one.
export DISPLAY="$display" XDG_RUNTIME_DIR="$runtime_dir" QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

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
