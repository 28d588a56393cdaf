#!/usr/bin/env bash
# On an X display of its own with no window manager, another program
# destroys the program's windows outright (xdotool's windowclose), and each
# counts as closed by the player: a box as its OK, the about box and the board
# as their close. A box goes with the board that raised it, and no later box of
# its handler follows. However the about box closes, the board that opened it
# has the keyboard again. The program then takes the player's input again, and
# its last close ends it with status 0. Skipped (77) where Xvfb or xdotool is
# missing.
# Argument: the program.
set -uo pipefail
. "$(dirname "$0")/own_x_display.sh" 401
# Leaks are still checked; the report of the suppressed one would make a
# second line.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
# A copy of the program in a folder of its own, started there, finds no help
# page beside it: F1 raises the help failure's two boxes, the current folder
# and then "No help".
program="$runtime_dir/thwonk-plexor"
cp "$1" "$program"
cd "$runtime_dir" || exit 1
failures=0
board=" - "
box="^Thwonk Plexor 2014$"
second_box="^No help$"
about="^About "

start() {
  "$program" >/dev/null 2>"$runtime_dir/err" &
  game=$!
}

# Every wait below is on something the program does at once; the bound of
# about a minute only ends a wait that a fault made endless.
bounded=({1..600})

# The waits look many times a second while the program starts and answers,
# and on a loaded machine every process started costs more than the look
# it makes: a look starts xdotool alone, and the pause between two looks
# starts none.
mkfifo "$runtime_dir/pause"
exec {pause_fd}<>"$runtime_dir/pause"
pause() { read -rt 0.05 -u "$pause_fd"; }
# Runs xdotool with the arguments given and sets `found` to the lines it
# prints.
look() {
  xdotool "$@" >"$runtime_dir/looked" 2>/dev/null
  mapfile -t found <"$runtime_dir/looked"
}

# Sets `window` to a shown window whose name matches $1, or to nothing when
# the program ended or none showed.
shown() {
  window=""
  for _ in "${bounded[@]}"; do
    kill -0 "$game" 2>/dev/null || return
    look search --onlyvisible --limit 1 --name "$1"
    window="${found[0]:-}"
    [ -n "$window" ] && return
    pause
  done
}

# Whether window $1 is shown.
showing() {
  look search --onlyvisible --name ''
  [[ " ${found[*]} " == *" $1 "* ]]
}

# Whether the keyboard reaches window $1.
keyboard_on() {
  for _ in "${bounded[@]}"; do
    look getwindowfocus -f
    [ "${found[0]:-}" = "$1" ] && return 0
    pause
  done
  return 1
}

# Does $2 (a command) on window $1 until the window goes: a window takes no
# key or click before it is painted, so it is done again while the window
# stays.
until_gone() {
  for _ in {1..20}; do
    $2 "$1"
    for _ in {1..60}; do
      showing "$1" || return 0
      pause
    done
  done
  return 1
}

# Answers the box or about box $1 with Return, its OK, once it has the
# keyboard.
press_return() { xdotool key Return; }
answer() {
  keyboard_on "$1" || return 1
  until_gone "$1" press_return
}

# The about box's OK, in the middle of the button.
click_ok() { xdotool mousemove --window "$1" 396 154 click 1; }

fail() {
  echo "FAIL $1"
  sed 's/^/  | /' "$runtime_dir/err"
  failures=$((failures + 1))
  [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game"
  game=""
}

# Sets `status` to how the program ended, 124 when it did not end by itself;
# fails the case, $1 done, when a window named as $2 showed meanwhile.
ended() {
  status=124
  for _ in "${bounded[@]}"; do
    if ! kill -0 "$game" 2>/dev/null; then
      wait "$game"
      status=$?
      game=""
      return 0
    fi
    if [ -n "${2:-}" ] && xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; then
      fail "$case: a box followed once $1"
      return 1
    fi
    pause
  done
  kill "$game" 2>/dev/null
  wait "$game"
  game=""
}

# Fails the case unless the program, $1 done, ends by itself with status 0
# and with no window named as $2 shown on the way.
ends_cleanly() {
  ended "$1" "${2:-}" || return 1
  [ "$status" -eq 0 ] || { fail "$case: $1 ended the program with status $status"; return 1; }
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

# The about box closed by Return, from outside, and by its OK: the board has
# the keyboard back each time. Behind Return, F1 reaches the board: its first
# box destroyed counts as its OK, and the second follows.
about_box_and_help_boxes() {
  raise F2 "$about" || return
  answer "$window" || { fail "$case: the about box took no Return"; return; }
  keyboard_on "$cube" || { fail "$case: the keyboard did not come back to the board after Return closed the about box"; return; }
  raise F1 "$box" || return
  xdotool windowclose "$window"
  shown "$second_box"
  [ -n "$window" ] || { fail "$case: the help's second box did not follow the first destroyed"; return; }
  answer "$window" || { fail "$case: the help's second box took no Return"; return; }
  keyboard_on "$cube" || { fail "$case: the keyboard did not come back to the board after the help's boxes"; return; }
  raise F2 "$about" || return
  xdotool windowclose "$window"
  keyboard_on "$cube" || { fail "$case: the keyboard did not come back to the board after the about box was destroyed"; return; }
  raise F2 "$about" || return
  until_gone "$window" click_ok || { fail "$case: the about box's OK did not close it"; return; }
  keyboard_on "$cube" || { fail "$case: the keyboard did not come back to the board after the about box's OK"; return; }
  echo "ok   $case: the board has the keyboard back each time; the help's first box destroyed counts as its OK"
  board_destroyed_under_invalid_move
}

# Whether a menu of the program's shows, beside its board.
menu_open() {
  look search --onlyvisible --pid "$game"
  [ "${#found[@]}" -ge 2 ]
}

# Chooses the item with key $2 of the menu $1 to the left of the Game menu.
# The Game menu opens with Alt+G once the window takes keys, and a key that
# comes before the menu shows moves over the menu bar instead: the keys wait
# for it.
choose() {
  for _ in {1..20}; do
    xdotool key alt+g
    for _ in {1..60}; do menu_open && break 2; pause; done
  done
  for ((left = 0; left < $1; left++)); do xdotool key Left; done
  xdotool key "$2"
  for _ in "${bounded[@]}"; do menu_open || return 0; pause; done
  return 1
}

# Two players (Options, the second item), Ostrel (the Games Menu's first
# item), the first line typed twice on the keypad that two players bring. A
# number typed while the board is busy stays unplayed in the keypad's entry:
# the line is typed again until the box shows, the second time it is played.
board_destroyed_under_invalid_move() {
  case="the board destroyed under its \"Invalid move!\""
  xdotool key F5
  choose 4 2 && choose 5 o || { fail "$case: a menu stayed open"; return; }
  window=""
  for _ in {1..100}; do
    kill -0 "$game" 2>/dev/null || break
    xdotool key 1 Return
    for _ in {1..20}; do
      look search --onlyvisible --limit 1 --name "$box"
      window="${found[0]:-}"
      [ -n "$window" ] && break 2
      pause
    done
  done
  [ -n "$window" ] || { fail "$case: the move typed twice raised no box"; return; }
  xdotool windowclose "$cube"
  ends_cleanly "the board was destroyed" || return
  echo "ok   $case: the box goes with it and the program ends with status 0"
}

board_destroyed_under_the_helps_first_box() {
  raise F1 "$box" || return
  xdotool windowclose "$cube"
  ends_cleanly "the board was destroyed" "$second_box" || return
  echo "ok   $case: the box goes with it, the second does not follow, and the program ends with status 0"
}

# One player, New game (the Games Menu is greyed while the board says
# "Please wait..."), Ostrel (the Games Menu's first item), a line typed on the
# keypad (F12) and, while the computer answers, F5 and the board destroyed
# in one burst: New game waits for the move to unwind, and the close behind
# it is not lost. The program ends.
new_game_then_destroyed_in_a_move() {
  xdotool key F5
  choose 5 o || { fail "$case: a menu stayed open"; return; }
  xdotool key F12 1 Return
  sleep 0.3
  xdotool key --delay 0 F5 windowclose "$cube"
  ends_cleanly "the board was destroyed behind F5" || return
  echo "ok   $case: the program ends with status 0"
}

for run in "about_box_and_help_boxes:the about box and the help's boxes closed" \
  "board_destroyed_under_the_helps_first_box:the board destroyed under the help's first box" \
  "new_game_then_destroyed_in_a_move:F5 and the board destroyed in one burst during a move"; do
  case="${run#*:}"
  board_with_keyboard "$case"
  [ -n "$cube" ] && "${run%%:*}"
done
[ "$failures" -eq 0 ]
