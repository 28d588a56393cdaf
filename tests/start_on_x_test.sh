#!/usr/bin/env bash
# Started on an X display of its own with no window manager, as a player
# starts it: each QT_SCALE_FACTOR of the table is either refused in one line
# with status 1 before any window opens, or opens the title whole on the
# screen at half its design size or more; and the title, closed the moment it
# appears, ends the program with status 0 before any board opens. Skipped
# (77) where Xvfb or xdotool is missing.
# Argument: the program.
set -uo pipefail
program="$1"
. "$(dirname "$0")/own_x_display.sh" 301
# Leaks are still checked; the report of the suppressed one would make a
# second line.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
failures=0
title="^Thwonk Plexor 2014 in 3D$"

start() {
  env "$@" "$program" >/dev/null 2>"$runtime_dir/err" &
  game=$!
}

# The waits look ten times a second while the program starts, and on a
# loaded machine every process started costs more than the look it makes: a
# look starts xdotool alone, and the pause between two looks starts none.
mkfifo "$runtime_dir/pause"
exec {pause_fd}<>"$runtime_dir/pause"
pause() { read -rt 0.1 -u "$pause_fd"; }

# Waits until the program has ended or has a window whose name matches $1
# (shown unless $2 is "any"), and sets `window` to that window. In this
# shell, which keeps the program's status.
window_or_end() {
  local shown=(--onlyvisible) found
  [ "${2:-}" = any ] && shown=()
  window=""
  while kill -0 "$game" 2>/dev/null; do
    xdotool search "${shown[@]}" --limit 1 --name "$1" >"$runtime_dir/looked" 2>/dev/null
    mapfile -t found <"$runtime_dir/looked"
    window="${found[0]:-}"
    [ -n "$window" ] && return
    pause
  done
}

# Ends the program if it still runs and sets `status` to how it ended.
finish() {
  kill "$game" 2>/dev/null
  wait "$game"
  status=$?
  game=""
}

fail() {
  echo "FAIL $1"
  sed 's/^/  | /' "$runtime_dir/err"
  failures=$((failures + 1))
}

while read -r factor outcome; do
  case="QT_SCALE_FACTOR=$factor"
  start QT_SCALE_FACTOR="$factor"
  window_or_end "$title"
  if [ "$outcome" = refused ]; then
    finish
    if [ -n "$window" ]; then
      fail "$case: the title opened instead of a refusal"
    elif [ "$status" -ne 1 ] || [ "$(grep -c . "$runtime_dir/err")" -ne 1 ] ||
      ! grep -qF "QT_SCALE_FACTOR \"$factor\"" "$runtime_dir/err"; then
      fail "$case: status $status and $(grep -c . "$runtime_dir/err") lines, not status 1 and one line naming it"
    else
      echo "ok   $case refused: $(cat "$runtime_dir/err")"
    fi
    continue
  fi
  if [ -z "$window" ]; then
    finish
    fail "$case: the program ended with status $status before its title opened"
    continue
  fi
  eval "$(xdotool getwindowgeometry --shell "$window")"
  finish
  # Whole on the screen, and at least half the picture's 991 x 561 pixels.
  if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ $((X + WIDTH)) -gt "$screen_width" ] ||
    [ $((Y + HEIGHT)) -gt "$screen_height" ] || [ $((2 * WIDTH)) -lt 991 ] || [ $((2 * HEIGHT)) -lt 561 ]; then
    fail "$case: the title opened at $WIDTH x $HEIGHT at ($X, $Y) on a $screen_width x $screen_height screen"
  else
    echo "ok   $case: the title opened at $WIDTH x $HEIGHT at ($X, $Y)"
  fi
done <<'TABLE'
nan refused
inf refused
0 refused
-1 refused
two refused
1e-300 refused
1e-6 refused
0.01 refused
0.5 opens
2 opens
50 refused
1e5 refused
1e20 refused
1e300 refused
TABLE

# With no window manager, xdotool's windowclose destroys the window outright;
# the title closed so, the moment it exists, ends the program.
start
window_or_end "$title" any
if [ -z "$window" ]; then
  finish
  fail "the program ended with status $status before its title opened"
else
  xdotool windowclose "$window" 2>/dev/null
  # A board opening instead is the title's close lost.
  window_or_end " - "
  finish
  if [ -n "$window" ]; then
    fail "the title closed as it opened, a board opened all the same"
  elif [ "$status" -ne 0 ]; then
    fail "the title closed as it opened, the program ended with status $status"
  else
    echo "ok   the title closed as it opened ends the program with status 0"
  fi
fi
[ "$failures" -eq 0 ]
