#!/usr/bin/env bash
# The page's main thread from navigation to a dealt table, in Debian's
# Chromium at a phone's size (800x360 CSS pixels, DPR 2, touch), served as a
# plain static host would: the longest task and every task over one refresh
# interval (17 ms), from a trace of the browser. Prints the figures; asserts
# nothing.
#
# Budget: no task over 17 ms, the menu's first frame and the table's
# included.
#
# Usage: bench/web-tasks.sh [ROUNDS]   (default: 3)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-3}
scripts/web-build.sh >&2
cache=${FIVECARD_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/fivecard-web}
driver="$cache/npm-playwright-1.66.1"
[ -d "$driver/node_modules/playwright-core" ] ||
  npm install --prefix "$driver" --no-audit --no-fund --silent playwright-core@1.66.1 >&2

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null' EXIT
sleep 0.5
PLAYWRIGHT_CORE="$driver/node_modules/playwright-core" node bench/web-tasks.mjs "http://localhost:$port/" "$rounds"
