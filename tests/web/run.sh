#!/usr/bin/env bash
# The web build in a real browser: builds the site (the libraries' prefix
# cached), serves it as a plain static host would and drives it in Debian's
# Chromium through playwright-core (drive.mjs). Its last line,
# "web: N passed, M failed", is what ./test counts. A browser that cannot
# start is a failure, never a skip.
set -uo pipefail
cd "$(dirname "$0")/../.."
. scripts/web-site.sh
fail() { echo "$1"; echo "web: 0 passed, 1 failed"; exit 1; }

scripts/web-build.sh || fail "the web build failed"
install_playwright || fail "cannot install playwright-core"
serve_site
PLAYWRIGHT_CORE="$playwright_core" node tests/web/drive.mjs "$site"
