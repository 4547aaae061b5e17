#!/usr/bin/env bash
# Plays 10,000 games in one headless process, its saved data on tmpfs, and
# prints the CPU that a game costs and the resident size after 100, 1,000 and
# 10,000 games. Prints the figures; asserts nothing.
#
# Budgets: a game under 50 us of CPU; the resident size after 10,000 games
# within 2 MB of that after 1,000.
#
# Usage: bench/games.sh [ROUNDS [BINARY]]   (default: 1 round of the release build)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-1}
bin=${2:-}
if [ -z "$bin" ]; then
  scripts/deps.sh bench
  cmake --preset release >/dev/null
  cmake --build --preset release --target fivecard >/dev/null
  bin=$PWD/build/release/fivecard
fi

work=$(mktemp -d -p /dev/shm)
trap 'rm -rf "$work"' EXIT

# One game at the 100 riel table: two cards up, the three opponents opened,
# the results, the interstitial closed when one came up (every other game;
# the tap is an error line otherwise), the next deal.
game='wait 0.1
tap seat0_down0
tap seat0_down1
tap seat1
tap seat2
tap seat3
wait 1.3
tap AdInterstitialClose
wait 0.2
tap button_play_again
wait 0.5
'
games() { for ((i = 0; i < $1; i++)); do printf '%s' "$game"; done; }

# CPU time in nanoseconds: the process's, threads that have ended included
# (clock ticks, fine over thousands of games), and the main thread's alone
# from the scheduler's own count.
ticks=$(getconf CLK_TCK)
cpu_ns() { awk -v t="$ticks" '{ printf "%.0f\n", ($14 + $15) * 1e9 / t }' /proc/"$1"/stat; }
main_ns() { awk '{ print $1 }' /proc/"$1"/task/"$1"/schedstat; }
rss_kb() { awk '/VmRSS/ { print $2 }' /proc/"$1"/status; }

round() {
  local data="$work/data$1"
  mkdir -p "$data"
  # The table's store, with money enough that no run of losses ends the games.
  "$bin" --headless --screen GamePlay --stake 0 --data-dir "$data" </dev/null >/dev/null 2>&1
  sqlite3 "$data/store.db" "INSERT OR REPLACE INTO ints VALUES ('Money', 1000000000)"

  coproc GAME { exec "$bin" --headless --seed 7 --screen GamePlay --stake 0 --data-dir "$data" 2>/dev/null; }
  local pid=$GAME_PID played=0 line cpu0 cpu1 main0 main1
  # Plays up to N games, then waits for the answer of a dump, so that every
  # command before it has run.
  play_to() {
    games $(($1 - played)) >&"${GAME[1]}"
    echo dump >&"${GAME[1]}"
    read -r line <&"${GAME[0]}"
    played=$1
  }
  play_to 100
  local rss100 rss1000 rss10000
  rss100=$(rss_kb "$pid")
  cpu0=$(cpu_ns "$pid")
  main0=$(main_ns "$pid")
  play_to 1000
  rss1000=$(rss_kb "$pid")
  play_to 10000
  rss10000=$(rss_kb "$pid")
  cpu1=$(cpu_ns "$pid")
  main1=$(main_ns "$pid")
  echo quit >&"${GAME[1]}"
  wait "$pid" || true
  awk -v a="$rss100" -v b="$rss1000" -v c="$rss10000" -v cpu=$((cpu1 - cpu0)) -v main=$((main1 - main0)) \
    'BEGIN { printf "CPU %6.1f us a game (main thread %5.1f)   RSS after 100 %5.1f MB, 1,000 %5.1f MB, 10,000 %5.1f MB (%+.2f MB from 1,000)\n",
             cpu / 9900 / 1000, main / 9900 / 1000, a / 1024, b / 1024, c / 1024, (c - b) / 1024 }'
}

echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
for ((r = 1; r <= rounds; r++)); do round "$r"; done
