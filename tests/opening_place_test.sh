#!/usr/bin/env bash
# On an X display of its own, the cube board opens with its frame in the
# middle of the screen, within a pixel: the frame the window manager draws
# round it where one runs (asked for before the window shows), none where
# none runs. Skipped (77) where Xvfb, xdotool, xwininfo or xprop is missing,
# or the window manager asked for.
# Arguments: the program, the screen (WIDTHxHEIGHT), "openbox" or "none",
# and the QT_SCALE_FACTOR.
set -uo pipefail
program="$1" manager="$3"
screen_width="${2%x*}" screen_height="${2#*x}"
command -v xwininfo >/dev/null && command -v xprop >/dev/null || exit 77
[ "$manager" = none ] || command -v "$manager" >/dev/null || exit 77
. "$(dirname "$0")/own_x_display.sh" 501
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
case="${screen_width}x$screen_height, window manager $manager, QT_SCALE_FACTOR=$4"
wm=""
trap 'kill "$server" 2>/dev/null; [ -n "$game" ] && kill "$game" 2>/dev/null; [ -n "$wm" ] && kill "$wm" 2>/dev/null;
  rm -rf "$runtime_dir"' EXIT

mkfifo "$runtime_dir/pause"
exec {pause_fd}<>"$runtime_dir/pause"
pause() { read -rt 0.1 -u "$pause_fd"; }

if [ "$manager" != none ]; then
  "$manager" >/dev/null 2>&1 &
  wm=$!
  # Running once it names its window on the root window.
  for _ in {1..600}; do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    pause
  done
fi

QT_SCALE_FACTOR="$4" "$program" >/dev/null 2>"$runtime_dir/err" &
game=$!
# The cube opens after the title; its frame is drawn once the window manager
# has taken it.
window=""
for _ in {1..1200}; do
  kill -0 "$game" 2>/dev/null || break
  window="$(xdotool search --onlyvisible --limit 1 --name "^Thwonk Plexor 2014 in 3D  -  " 2>/dev/null)"
  if [ -n "$window" ] &&
    { [ "$manager" = none ] || xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q " = "; }; then
    break
  fi
  window=""
  pause
done
if [ -z "$window" ]; then
  echo "FAIL $case: the cube did not open"
  sed 's/^/  | /' "$runtime_dir/err"
  exit 1
fi
# Settled: the window stands where it stood a tenth of a second ago.
place=""
for _ in {1..50}; do
  now="$(xwininfo -id "$window" | grep -E "Absolute|Width|Height")"
  [ "$now" = "$place" ] && break
  place="$now"
  pause
done
x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$place")
y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$place")
width=$(sed -n 's/.*Width: *//p' <<<"$place")
height=$(sed -n 's/.*Height: *//p' <<<"$place")
left=0 right=0 top=0 bottom=0
if [ "$manager" != none ]; then
  read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
fi
frame_x=$((x - left)) frame_y=$((y - top))
frame_width=$((width + left + right)) frame_height=$((height + top + bottom))
off_x=$((2 * frame_x + frame_width - screen_width)) off_y=$((2 * frame_y + frame_height - screen_height))
echo "$case: the frame is $frame_width x $frame_height at ($frame_x, $frame_y)"
# Twice the distance of the middles: within a pixel, rounding included.
if [ "${off_x#-}" -gt 2 ] || [ "${off_y#-}" -gt 2 ]; then
  echo "FAIL $case: the frame's middle lies $off_x/2, $off_y/2 pixels from the screen's"
  exit 1
fi
echo "ok   $case: the cube opens in the middle"
