#!/usr/bin/env bash
# Writes the web app's icons into the folder given: the menu's wheel and
# play button, as the game itself draws them (a headless picture of the
# menu, cut square and scaled).
# Usage: scripts/web-icons.sh SITE_FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."
site=$1
{
  cmake --preset release >/dev/null
  cmake --build --preset release --target fivecard >/dev/null
} >&2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
build/release/fivecard --headless --data-dir "$tmp" --screenshot "$tmp/menu.png" >/dev/null
# The wheel's centre and a square a little larger than it, in the menu's
# logical pixels (screens/ lays it out).
python3 scripts/web-icon.py "$tmp/menu.png" 750 320 560 "$site/icon-192.png:192" "$site/icon-512.png:512"
