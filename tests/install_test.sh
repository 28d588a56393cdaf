#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what packagers and
# desktops read: the desktop entry and the AppStream file validate (when the
# validators are installed), the program finds its help page and title
# picture from the installed location, every picture the help page shows is
# installed beside it and opens as an image, and the program starts there and
# keeps running.
# Arguments: the build folder and the snapshot tool.
set -euo pipefail
build="$1"
snapshot="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.thwonkplexor.ThwonkPlexor
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
test -x "$prefix/bin/thwonk-plexor"
test -f "$desktop"
test -f "$metainfo"
test -f "$prefix/share/icons/hicolor/scalable/apps/thwonk-plexor.svg"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop"
  echo "desktop entry: valid"
else
  echo "desktop entry: check skipped, desktop-file-validate is not installed (Debian package desktop-file-utils)"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo"
else
  echo "AppStream file: check skipped, appstreamcli is not installed (Debian package appstream)"
fi

# The snapshot tool finds the program's files as the program does, from the
# folder it lies in, and opens every picture the help page names there.
cp "$snapshot" "$prefix/bin/"
"$prefix/bin/snapshot" --assets | tee "$prefix/assets.txt"
page="$(sed -n 's/^found \(.*\/thwonk plexor help\.htm\)$/\1/p' "$prefix/assets.txt")"
named=$( (grep -o '<img\s' "$page" || true) | wc -l)
opened=$(grep -c '^picture ' "$prefix/assets.txt" || true)
if [ "$named" -eq 0 ] || [ "$opened" -ne "$named" ]; then
  echo "the help page names $named pictures, of which $opened were found installed as images"
  exit 1
fi
echo "help page: its $named pictures installed beside it"

# The installed program starts on the title screen, opens the cube board
# after six seconds and keeps running until it is stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 9 "$prefix/bin/thwonk-plexor" || status=$?
if [ "$status" -ne 124 ]; then
  echo "the installed program stopped by itself with status $status"
  exit 1
fi
echo "installed program: ran from $prefix until stopped"
