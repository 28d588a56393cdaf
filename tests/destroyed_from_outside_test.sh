#!/usr/bin/env bash
# On an X display of its own with no window manager, another program
# destroys the program's windows outright (xdotool's windowclose), and each
# counts as closed by the player: the help box that names the page to open by
# hand as its OK, the about box and the board as their close. The program then
# takes the player's input again (the keyboard comes back, the same box opens
# once more and is answered), and its Exit or its last close ends it with
# status 0. Skipped (77) where Xvfb or xdotool is missing.
# Argument: the program.
set -uo pipefail
program="$1"
. "$(dirname "$0")/own_x_display.sh" 401
# Leaks are still checked; the report of the suppressed one would make a
# second line.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
# A viewer that fails, first on the path: F1 finds the help page, cannot have
# it opened, and raises the one box that names the page.
mkdir "$runtime_dir/bin"
printf '#!/bin/sh\nexit 1\n' >"$runtime_dir/bin/xdg-open"
chmod +x "$runtime_dir/bin/xdg-open"
export PATH="$runtime_dir/bin:$PATH"
failures=0
board=" - "
box="^Thwonk Plexor 2014$"
about="^About "

start() {
  "$program" >/dev/null 2>"$runtime_dir/err" &
  game=$!
}

# Every wait below is on something the program does at once; the bound of
# about a minute only ends a wait that a fault made endless.
bounded() { seq 600; }

# Sets `window` to a shown window whose name matches $1, or to nothing when
# the program ended or none showed.
shown() {
  window=""
  for _ in $(bounded); do
    kill -0 "$game" 2>/dev/null || return
    window="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)"
    [ -n "$window" ] && return
    sleep 0.1
  done
}

# Whether the keyboard reaches window $1.
keyboard_on() {
  for _ in $(bounded); do
    [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# Answers the box or about box $1 with Return, its OK, once it has the
# keyboard. A box takes no key before it is painted: Return is pressed again
# while the box stays.
answer() {
  keyboard_on "$1" || return 1
  for _ in $(seq 20); do
    xdotool key Return
    for _ in $(seq 30); do
      xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1" || return 0
      sleep 0.1
    done
  done
  return 1
}

# Sets `status` to how the program ended, 124 when it did not end by itself.
ended() {
  status=124
  for _ in $(bounded); do
    if ! kill -0 "$game" 2>/dev/null; then
      wait "$game"
      status=$?
      game=""
      return
    fi
    sleep 0.1
  done
  kill "$game" 2>/dev/null
  wait "$game"
  game=""
}

fail() {
  echo "FAIL $1"
  sed 's/^/  | /' "$runtime_dir/err"
  failures=$((failures + 1))
  [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game"
  game=""
}

# The board that the title opens by itself, with the keyboard; empty and
# failed when there is none.
board_with_keyboard() {
  start
  shown "$board"
  cube="$window"
  if [ -z "$cube" ]; then
    fail "$1: no board opened"
  elif ! keyboard_on "$cube"; then
    fail "$1: the board opened without the keyboard"
    cube=""
  fi
}

# Presses key $1 and sets `window` to the window it raises, named as $2;
# fails the case when none shows.
raise() {
  xdotool key "$1"
  shown "$2"
  [ -n "$window" ] || { fail "$case: $1 raised nothing"; return 1; }
}

# Fails the case unless the program, $1 done, ends by itself with status 0.
ends_cleanly() {
  ended
  [ "$status" -eq 0 ] || { fail "$case: $1 ended the program with status $status"; return 1; }
}

help_box_destroyed() {
  raise F1 "$box" || return
  xdotool windowclose "$window"
  keyboard_on "$cube" || { fail "$case: the keyboard never came back to the board"; return; }
  raise F1 "$box" || return
  answer "$window" || { fail "$case: the box raised again took no Return"; return; }
  keyboard_on "$cube" || { fail "$case: the keyboard did not come back to the board after the box"; return; }
  xdotool key F9
  ends_cleanly "Exit" || return
  echo "ok   $case counts as its OK: F1 raises it again, and Exit ends the program with status 0"
}

# With no window manager, nothing gives the board the keyboard back when the
# about box closes, however it closes: the player clicks the board.
about_box_then_board_destroyed() {
  raise F2 "$about" || return
  xdotool windowclose "$window"
  eval "$(xdotool getwindowgeometry --shell "$cube")"
  xdotool mousemove --window "$cube" 20 $((HEIGHT - 20)) click 1
  keyboard_on "$cube" || { fail "$case: a click on the board did not give it the keyboard"; return; }
  raise F2 "$about" || return
  answer "$window" || { fail "$case: the about box opened again took no Return"; return; }
  xdotool windowclose "$cube"
  ends_cleanly "the board destroyed" || return
  echo "ok   $case count as their close: the about box opens again, and the board ends the program with status 0"
}

board_destroyed_under_help_box() {
  raise F1 "$box" || return
  xdotool windowclose "$cube"
  answer "$window" || { fail "$case: the box took no Return"; return; }
  ends_cleanly "the box answered" || return
  echo "ok   $case counts as its close: the box is answered, and the program ends with status 0"
}

for run in "help_box_destroyed:the help box destroyed" \
  "about_box_then_board_destroyed:the about box destroyed, then the board" \
  "board_destroyed_under_help_box:the board destroyed under the help box"; do
  case="${run#*:}"
  board_with_keyboard "$case"
  [ -n "$cube" ] && "${run%%:*}"
done
[ "$failures" -eq 0 ]
