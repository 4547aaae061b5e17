#!/usr/bin/env bash
# Builds the game for the browser and writes the site to build/web/: the
# page, the game's WebAssembly with its data, the manifest, the icons and the
# service worker. Any static file server can serve it as it is.
# Usage: scripts/web-build.sh
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=$(scripts/web-libs.sh)
source scripts/web-env.sh
obj=build/web-obj
site=build/web
# CMake keeps what it found of the libraries: a build made against another
# prefix (other versions) starts again.
if [ -f "$obj/prefix" ] && [ "$(cat "$obj/prefix")" != "$prefix" ]; then rm -rf "$obj"; fi
mkdir -p "$obj"
echo "$prefix" >"$obj/prefix"
emcmake cmake -S . -B "$obj" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFIVECARD_BUILD_TESTS=OFF \
  -DFIVECARD_WEB_PREFIX="$prefix" >/dev/null
cmake --build "$obj" --target fivecard -j"${FIVECARD_WEB_JOBS:-5}"
rm -rf "$site.partial"
mkdir -p "$site.partial"
cp "$obj"/fivecard.js "$obj"/fivecard.wasm "$obj"/fivecard.data "$site.partial/"
cp web/index.html web/page.js web/sw.js web/manifest.webmanifest "$site.partial/"
scripts/web-icons.sh "$site.partial"
# The service worker keeps the site under a name made of its files, so that
# a new build replaces the old one at once.
version=$(cat "$site.partial"/* | sha256sum | cut -c1-16)
sed -i "s/@VERSION@/$version/" "$site.partial/sw.js"
rm -rf "$site"
mv "$site.partial" "$site"
echo "the site is in $site/" >&2
