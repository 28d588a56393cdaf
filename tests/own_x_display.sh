# Sourced by the tests that start the program on an X display of their own,
# with no window manager. Skips the test (77) where Xvfb or xdotool is
# missing; starts an Xvfb of `screen_width` x `screen_height` (1400x1000
# unless the test set them) on the first free display from $1 on, which
# stays up between clients; exports DISPLAY, XDG_RUNTIME_DIR and the real
# platform for the program; and returns once the server answers. Leaves
# `runtime_dir` for the program's files, `server`, and `game` for the
# program's process id, which the exit trap ends with the server.
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77
runtime_dir="$(mktemp -d)"
display=""
for n in $(seq "$1" $(($1 + 98))); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
screen_width=${screen_width:-1400} screen_height=${screen_height:-1000}
# Left by its last client, an X server resets, and a program that connects
# meanwhile finds none: this one does not.
Xvfb "$display" -noreset -screen 0 "${screen_width}x${screen_height}x24" >/dev/null 2>&1 &
server=$!
game=""
trap 'kill "$server" 2>/dev/null; [ -n "$game" ] && kill "$game" 2>/dev/null; rm -rf "$runtime_dir"' EXIT
# The suite runs on the offscreen platform; these tests need the real one.
export DISPLAY="$display" XDG_RUNTIME_DIR="$runtime_dir" QT_QPA_PLATFORM=xcb
until xdotool getdisplaygeometry >/dev/null 2>&1; do
  kill -0 "$server" 2>/dev/null || { echo "FAIL Xvfb did not start on $display"; exit 1; }
  sleep 0.05
done
