#!/usr/bin/env bash
# Measures the game in a real window under Xvfb with the software renderer:
# time from exec to the first presented frame, peak resident memory, and CPU
# over 10 s on the menu (its wheel and play button move without end) and at
# the table waiting for a tap once the deal has landed; and the frames of
# that deal: the time between two presented frames and each frame's work.
# Prints the figures; asserts nothing.
#
# Budgets: first frame < 100 ms, peak RSS < 40 MB, 0.0 % CPU at the still
# table, < 10 % on the menu, a deal at the software path's full 25 frames a
# second (40 ms apart, none dropped).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh bench
cmake --preset release >/dev/null
cmake --build --preset release --target fivecard >/dev/null
bin=$PWD/build/release/fivecard

display_number=$((200 + RANDOM % 300))
Xvfb ":$display_number" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
cleanup() {
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -S "/tmp/.X11-unix/X$display_number" ] && break; sleep 0.05; done
sleep 1  # the display finishes starting before the first run
export DISPLAY=":$display_number" SDL_RENDER_DRIVER=software

# CPU time in nanoseconds from the scheduler's own count (the tick-based
# figures in /proc/PID/stat round a few microseconds up to 10 ms), summed
# over the threads, and per thread to tell the game's loop from the mixer's.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f\n", sum }'; }
thread_ms() {
  for t in /proc/"$1"/task/*; do printf '%s=%.1fms ' "$(cat "$t/comm")" "$(awk '{ print $1 / 1e6 }' "$t/schedstat")"; done
}
now_ns() { date +%s%N; }

# measure NAME SCREEN: one run of the game on SCREEN.
measure() {
  local name=$1 screen=$2 data="$work/$1"
  mkdir -p "$data"
  local start
  start=$(now_ns)
  FIVECARD_FRAME_TIMES="$data/frames" "$bin" --screen "$screen" --data-dir "$data" --seed 7 2> >(
    while IFS= read -r line; do
      [ "$line" = "first frame presented" ] && now_ns >"$data/first"
    done
  ) &
  local pid=$!
  for _ in $(seq 200); do [ -s "$data/first" ] && break; sleep 0.05; done
  if [ ! -s "$data/first" ]; then
    echo "$name: no frame within 10 s"
    kill "$pid" 2>/dev/null || true
    return
  fi
  local first_ms=$(( ($(cat "$data/first") - start) / 1000000 ))
  sleep 2  # the deal, the opponents' turn, the first tweens
  local c0 t0 c1 t1
  c0=$(cpu_ns "$pid"); t0=$(now_ns); th0=$(thread_ms "$pid")
  sleep 10
  c1=$(cpu_ns "$pid"); t1=$(now_ns); th1=$(thread_ms "$pid")
  local rss_kb
  rss_kb=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  sleep 1  # the display tears the window down before the next run starts
  awk -v name="$name" -v first="$first_ms" -v rss="$rss_kb" -v dc=$((c1 - c0)) -v dt=$((t1 - t0)) \
    'BEGIN { printf "%-6s first frame %4d ms   peak RSS %5.1f MB   CPU %5.2f %%\n", name, first, rss / 1024, 100 * dc / dt }'
  echo "       CPU used by each thread so far, before and after the 10 s: $th0/ $th1"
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
if "$bin" --headless --screen Menu --data-dir "$work/probe" </dev/null >/dev/null 2>&1; then
  measure menu Menu
else
  echo "menu   (no Menu screen in this build)"
fi
measure table GamePlay
