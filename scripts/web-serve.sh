#!/usr/bin/env bash
# Serves the built site (build/web/) as any static host would, with no
# special headers, and prints the addresses to open it at.
# Usage: scripts/web-serve.sh PORT
set -euo pipefail
cd "$(dirname "$0")/.."
port=$1
echo "Five Card Table: http://localhost:$port/"
for address in $(hostname -I 2>/dev/null); do
  case $address in *:*) continue ;; esac  # IPv6
  echo "on a phone on this network: http://$address:$port/"
done
exec python3 -m http.server "$port" --bind 0.0.0.0 --directory build/web
