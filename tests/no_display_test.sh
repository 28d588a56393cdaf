#!/usr/bin/env bash
# Started where no display can be reached, the program says in one line what
# is missing and which variable it looked at, and exits with status 1: no
# abort, no core, no advice to reinstall. A scale factor no window can be
# drawn at is refused the same way.
# Argument: the program.
set -uo pipefail
program="$1"
runtime_dir="$(mktemp -d)"
trap 'rm -rf "$runtime_dir"' EXIT
failures=0

# Two display numbers nobody serves here.
free_displays=()
for n in $(seq 91 199); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then free_displays+=(":$n"); fi
  [ "${#free_displays[@]}" -eq 2 ] && break
done
free_display="${free_displays[0]}"

# The program's arguments for the next case.
arguments=()
expect_missing() {
  local what="$1" variable="$2"
  shift 2
  local err status
  err="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    XDG_RUNTIME_DIR="$runtime_dir" ASAN_OPTIONS=detect_leaks=0 "$@" "$program" "${arguments[@]}" 2>&1 >/dev/null)"
  status=$?
  arguments=()
  local lines
  lines="$(printf '%s\n' "$err" | grep -c .)"
  if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! printf '%s' "$err" | grep -q "no display to open a window on" ||
    ! printf '%s' "$err" | grep -qF "$variable" || printf '%s' "$err" | grep -q "Reinstalling"; then
    echo "FAIL $what: status $status, standard error:"
    printf '%s\n' "$err" | sed 's/^/  | /'
    failures=$((failures + 1))
  else
    echo "ok   $what: $err"
  fi
}

expect_missing "DISPLAY unset" DISPLAY
expect_missing "a display nobody serves" "DISPLAY \"$free_display\"" DISPLAY="$free_display"
# Qt takes the display named on the command line over DISPLAY: that is the
# one that failed.
arguments=(-display "${free_displays[1]}")
expect_missing "-display naming a display nobody serves" "at -display \"${free_displays[1]}\"" \
  DISPLAY="$free_display"
arguments=(--display "${free_displays[1]}")
expect_missing "--display naming a display nobody serves" "at -display \"${free_displays[1]}\"" \
  DISPLAY="$free_display"
expect_missing "Wayland with no compositor" WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland
expect_missing "Wayland named, no compositor" "WAYLAND_DISPLAY \"wayland-77\"" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-77
# The frame buffer's platform starts without a screen where there is no device.
if [ ! -e /dev/fb0 ]; then
  expect_missing "a frame buffer with no device" "\"linuxfb\" has no screen" QT_QPA_PLATFORM=linuxfb
fi

# A scale factor that is not a finite number above 0, before any window.
for factor in nan -1 0 inf abc; do
  err="$(env QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR="$factor" XDG_RUNTIME_DIR="$runtime_dir" \
    timeout 10 "$program" 2>&1 >/dev/null)"
  status=$?
  if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$err" | grep -c .)" -ne 1 ] ||
    ! printf '%s' "$err" | grep -qF "QT_SCALE_FACTOR \"$factor\" is not a finite number above 0"; then
    echo "FAIL QT_SCALE_FACTOR=$factor: status $status, standard error:"
    printf '%s\n' "$err" | sed 's/^/  | /'
    failures=$((failures + 1))
  else
    echo "ok   QT_SCALE_FACTOR=$factor: $err"
  fi
done

# The platforms a user names still work: offscreen starts and runs.
status=0
env -u DISPLAY QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 timeout 3 "$program" >/dev/null 2>&1 || status=$?
if [ "$status" -ne 124 ]; then
  echo "FAIL offscreen: the program ended with status $status instead of running"
  failures=$((failures + 1))
else
  echo "ok   offscreen: still running after 3 s"
fi
[ "$failures" -eq 0 ]
