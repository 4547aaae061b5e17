#!/usr/bin/env bash
# Measures the web build in Debian's Chromium at a phone's size (800x360 CSS
# pixels, DPR 2, touch), served as a plain static host would: what a first
# visit downloads (each file compressed as a host would send it, gzip -9 and
# brotli), the time from navigation to the menu's first frame on a first
# visit and on a second one from the service worker's cache, and the CPU of
# the whole browser (every one of its processes) over 10 s on the menu and on
# a dealt table waiting for a tap. Prints the figures; asserts nothing.
#
# Budgets: at most 5 MB compressed in all; the first frame within 1.5 s of
# navigation, sooner from the cache; the menu no more CPU than the window's
# (bench/window.sh), the dealt table idle.
#
# Usage: bench/web.sh [ROUNDS]   (default: 3 rounds; medians last)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-3}
scripts/web-build.sh >&2
. scripts/web-site.sh
install_playwright

echo "transfer on a first visit (bytes):"
printf '  %-22s %10s %10s %10s\n' file raw gzip brotli
total_raw=0 total_gz=0 total_br=0
for f in build/web/*; do
  raw=$(stat -c %s "$f")
  gz=$(gzip -9 -c "$f" | wc -c)
  br=$(brotli -q 11 -c "$f" | wc -c)
  printf '  %-22s %10d %10d %10d\n' "$(basename "$f")" "$raw" "$gz" "$br"
  total_raw=$((total_raw + raw)) total_gz=$((total_gz + gz)) total_br=$((total_br + br))
done
printf '  %-22s %10d %10d %10d\n' all "$total_raw" "$total_gz" "$total_br"

serve_site
PLAYWRIGHT_CORE="$playwright_core" node bench/web-measure.mjs "$site" "$rounds"
