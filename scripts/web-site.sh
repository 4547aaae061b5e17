# Sourced by the scripts that drive the web build in Chromium (the web test
# and the web benchmarks). Sets $playwright_core, the folder of the browser
# driver installed from npm into the web cache by install_playwright; and
# serve_site serves build/web/ as a plain static host would, on a free
# port, until the script ends, and sets $site to its address.
playwright_version=1.66.1
playwright_prefix="${FIVECARD_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/fivecard-web}/npm-playwright-$playwright_version"
playwright_core="$playwright_prefix/node_modules/playwright-core"

install_playwright() {
  [ -d "$playwright_core" ] ||
    npm install --prefix "$playwright_prefix" --no-audit --no-fund --silent "playwright-core@$playwright_version" >&2
}

serve_site() {
  local port
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web >/dev/null 2>&1 &
  site_server=$!
  trap 'kill "$site_server" 2>/dev/null' EXIT
  for _ in $(seq 50); do
    python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
    sleep 0.1
  done
  site="http://localhost:$port/"
}
