#!/usr/bin/env bash
# Installs the game into a scratch root and starts the installed copy: it must
# find its database and assets through the link in bin, keep its saves in the
# user's data folder (never in the installed folder), and stop on SIGTERM.
set -euo pipefail
build_dir=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=/usr/local

DESTDIR="$root" cmake --install "$build_dir" --prefix "$prefix" > "$root/install.log"
app="$root$prefix/lib/korvel"
for f in "$root$prefix/bin/korvel" "$app/korvel.db" "$app/mpx-config.xml" "$app/_assets/_clips/korvelicon.svg" \
         "$app/_assets/_fonts/fonts.json" "$root$prefix/share/applications/korvel.desktop" \
         "$root$prefix/share/icons/hicolor/scalable/apps/korvel.svg"; do
    [ -e "$f" ] || { echo "missing after install: $f"; exit 1; }
done
grep -q '^Exec=korvel$' "$root$prefix/share/applications/korvel.desktop"
grep -q '^Icon=korvel$' "$root$prefix/share/applications/korvel.desktop"

before=$(find "$app" | sort | md5sum)
data="$root/home/.local/share"
mkdir -p "$data"
set +e
XDG_DATA_HOME="$data" XDG_RUNTIME_DIR="$root" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
    timeout -s TERM 5 "$root$prefix/bin/korvel" > "$root/run.log" 2>&1
rc=$?
set -e
# 124: it was still running after 5 s and stopped when told to.
[ "$rc" -eq 124 ] || { echo "the installed game ended with $rc"; cat "$root/run.log"; exit 1; }
[ -s "$data/korvel/korvel.db" ] || { echo "no saves in the user's data folder"; exit 1; }
[ "$(find "$app" | sort | md5sum)" = "$before" ] || { echo "the game wrote into its installed folder"; exit 1; }
echo "installed game started, saved to the data folder and stopped"
