#!/usr/bin/env bash
# The web build in a real browser: builds the site (the libraries' prefix
# cached), serves it as a plain static host would and drives it in Debian's
# Chromium through playwright-core (drive.mjs). Its last line,
# "web: N passed, M failed", is what ./test counts. A browser that cannot
# start is a failure, never a skip.
set -uo pipefail
cd "$(dirname "$0")/../.."
cache=${FIVECARD_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/fivecard-web}
playwright_version=1.66.1
fail() { echo "$1"; echo "web: 0 passed, 1 failed"; exit 1; }

scripts/web-build.sh || fail "the web build failed"
driver="$cache/npm-playwright-$playwright_version"
if [ ! -d "$driver/node_modules/playwright-core" ]; then
  npm install --prefix "$driver" --no-audit --no-fund --silent "playwright-core@$playwright_version" >&2 ||
    fail "cannot install playwright-core"
fi

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
  sleep 0.1
done
PLAYWRIGHT_CORE="$driver/node_modules/playwright-core" node tests/web/drive.mjs "http://localhost:$port/"
