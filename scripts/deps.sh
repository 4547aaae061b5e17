#!/usr/bin/env bash
# Installs the Debian packages that a step needs, when they are missing.
# Usage: scripts/deps.sh build|test|bench|fuzz
set -euo pipefail

build_pkgs=(cmake ninja-build g++ pkg-config libsqlite3-dev nlohmann-json3-dev libcli11-dev libtweeny-dev
            libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libicu-dev libpng-dev fonts-khmeros)
test_pkgs=(libgtest-dev libgmock-dev libtsan2 xvfb xdotool x11-utils evilwm)
bench_pkgs=(libbenchmark-dev xvfb time sqlite3)
fuzz_pkgs=(clang libclang-rt-14-dev)

wanted=("${build_pkgs[@]}")
case "${1:-build}" in
  build) ;;
  test) wanted+=("${test_pkgs[@]}") ;;
  bench) wanted+=("${bench_pkgs[@]}") ;;
  fuzz) wanted+=("${fuzz_pkgs[@]}") ;;
  *) echo "usage: $0 build|test|bench|fuzz" >&2; exit 2 ;;
esac

missing=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
