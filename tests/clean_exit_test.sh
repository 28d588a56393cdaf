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
for _ in $(seq 120); do
  board="$(xdotool search --onlyvisible --name " - " 2>/dev/null | head -1)"
  [ -n "$board" ] && break
  sleep 0.5
done
if [ -z "$board" ]; then
  echo "FAIL no board window opened"
  cat "$runtime_dir/err"
  exit 1
fi
sleep 1
xdotool windowfocus --sync "$board"
xdotool key --window "$board" alt+g
sleep 1
xdotool key x
status=124
for _ in $(seq 300); do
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
