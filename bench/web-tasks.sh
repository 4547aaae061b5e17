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
. scripts/web-site.sh
install_playwright
serve_site
PLAYWRIGHT_CORE="$playwright_core" node bench/web-tasks.mjs "$site" "$rounds"
