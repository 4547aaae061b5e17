#!/usr/bin/env bash
# Measures the game in a real window under Xvfb, as a player starts it (no
# variable set) and with SDL_RENDER_DRIVER=software: time from exec to the
# first presented frame, peak resident memory, threads, and CPU over 10 s on
# the menu (its wheel and play button move without end) and at the table
# waiting for a tap once the deal has landed; and the frames of that deal:
# the time between two presented frames and each frame's work. Rounds
# interleave the builds and the two settings; the last lines are the
# medians. Prints the figures; asserts nothing.
#
# Budgets: first frame < 100 ms, peak RSS < 40 MB (the menu < 30 MB),
# 0.0 % CPU at the still table, a deal at the full 60 frames a second
# (16.7 ms apart, none dropped). bench/budgets.sh holds the menu's CPU and
# the frames' work beside a bare SDL2 program.
#
# Usage: bench/window.sh [ROUNDS [BINARY...]]   (default: 1 round of the release build)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-1}
shift || true
bins=("$@")
if [ ${#bins[@]} -eq 0 ]; then
  scripts/deps.sh bench
  cmake --preset release >/dev/null
  cmake --build --preset release --target fivecard >/dev/null
  bins=("$PWD/build/release/fivecard")
fi

. bench/virtual-display.sh
unset SDL_RENDER_DRIVER

# CPU time in nanoseconds from the scheduler's own count (the tick-based
# figures in /proc/PID/stat round a few microseconds up to 10 ms), summed
# over the threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f\n", sum }'; }
now_ns() { date +%s%N; }
results="$work/results"

# measure BINARY SETTING SCREEN: one run; SETTING is "unset" or a value of
# SDL_RENDER_DRIVER.
measure() {
  local bin=$1 setting=$2 screen=$3 data
  data=$(mktemp -d -p "$work")
  local env=(env FIVECARD_FRAME_TIMES="$data/frames")
  [ "$setting" != unset ] && env+=(SDL_RENDER_DRIVER="$setting")
  local start
  start=$(now_ns)
  "${env[@]}" "$bin" --screen "$screen" --data-dir "$data" --seed 7 2> >(
    while IFS= read -r line; do
      [ "$line" = "first frame presented" ] && now_ns >"$data/first"
      case "$line" in drawing*) echo "$line" >"$data/path" ;; esac
    done
  ) &
  local pid=$!
  for _ in $(seq 200); do [ -s "$data/first" ] && break; sleep 0.05; done
  if [ ! -s "$data/first" ]; then
    echo "$screen: no frame within 10 s"
    kill "$pid" 2>/dev/null || true
    return
  fi
  local first_ms=$((($(cat "$data/first") - start) / 1000000))
  # The deal, the opponents' turn, the first tweens; at the table the
  # guide's arrows beat until about 2.8 s.
  if [ "$screen" = GamePlay ]; then sleep 3.5; else sleep 2; fi
  local c0 t0 c1 t1 threads rss_kb
  c0=$(cpu_ns "$pid")
  t0=$(now_ns)
  sleep 10
  c1=$(cpu_ns "$pid")
  t1=$(now_ns)
  threads=$(ls /proc/"$pid"/task | wc -l)
  rss_kb=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  sleep 1  # the display tears the window down before the next run starts
  local path
  path=$(cat "$data/path" 2>/dev/null || echo "(no drawing line)")
  awk -v bin="$bin" -v setting="$setting" -v screen="$screen" -v first="$first_ms" -v rss="$rss_kb" \
    -v dc=$((c1 - c0)) -v dt=$((t1 - t0)) -v threads="$threads" -v path="$path" \
    'BEGIN { printf "%s\t%s\t%s\t%d\t%.1f\t%.2f\t%d\t%s\n", bin, setting, screen, first, rss / 1024, 100 * dc / dt, threads, path }' |
    tee -a "$results"
  [ "$screen" = GamePlay ] && deal_frames "$data/frames"
  return 0
}

# deal_frames FILE: the frames of the deal, the first 1.1 s after the first
# picture (whose own time is the first frame's, above).
deal_frames() {
  if [ ! -s "$1" ]; then echo "deal   (no frame times from this build)"; return; fi
  awk 'NR == 1 { start = $1 + $2 } NR > 1 && $1 - start < 1100 { n++; t[n] = $1; w[n] = $2 }
    function median(a, k,   i, j, s, m) { for (i = 1; i <= k; i++) s[i] = a[i]
      for (i = 2; i <= k; i++) { m = s[i]; for (j = i - 1; j > 0 && s[j] > m; j--) s[j + 1] = s[j]; s[j + 1] = m }
      return k % 2 ? s[(k + 1) / 2] : (s[k / 2] + s[k / 2 + 1]) / 2 }
    END {
      for (i = 2; i <= n; i++) { gap[i - 1] = t[i] - t[i - 1]; if (gap[i - 1] > worst_gap) worst_gap = gap[i - 1] }
      for (i = 1; i <= n; i++) if (w[i] > worst_work) worst_work = w[i]
      printf "deal   %d frames over %.0f ms: between frames median %.1f ms, worst %.1f ms; work median %.1f ms, worst %.1f ms\n",
        n, t[n] - t[1], median(gap, n - 1), worst_gap, median(w, n), worst_work }' "$1"
}

echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo -e "binary\tSDL_RENDER_DRIVER\tscreen\tfirst frame ms\tpeak RSS MB\tCPU %\tthreads\tlog"
for ((r = 1; r <= rounds; r++)); do
  for bin in "${bins[@]}"; do
    for setting in unset software; do
      for screen in Menu GamePlay; do measure "$bin" "$setting" "$screen"; done
    done
  done
done

echo "medians of $rounds round(s):"
sort -t$'\t' -k1,3 "$results" | awk -F'\t' '
  function median(list,   n, v, i, j, t) {
    n = split(list, v, " ")
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  function flush() {
    if (key != "") printf "%s  first frame %4d ms   peak RSS %5.1f MB   CPU %5.2f %%   threads %d   %s\n",
                          key, median(first), median(rss), median(cpu), median(threads), path
  }
  { k = $1 "  SDL_RENDER_DRIVER=" $2 "  " $3
    if (k != key) { flush(); key = k; first = rss = cpu = threads = "" }
    first = first " " $4; rss = rss " " $5; cpu = cpu " " $6; threads = threads " " $7; path = $8 }
  END { flush() }'
