#!/usr/bin/env bash
# The window's budgets, measured beside a bare SDL2 program (bench/
# BareWindow.cpp) in the same run, under Xvfb at 1280x720 and without a
# window manager, on the software path (no variable set: Xvfb has no
# graphics device) and on the GPU path (SDL_RENDER_DRIVER=opengl, here
# Mesa's software rasteriser):
#
#   CPU over SECONDS s of the menu still, with each panel and dialog open
#   (opened by clicks where the 1280x720 layout has their buttons), and of
#   the table once dealt, beside the bare program turning a picture of the
#   wheel's size in every frame;
#   the time from exec to the first presented frame of the menu, beside the
#   bare program's software window showing its first picture;
#   the work of the frames of the deal, the opponents' flips and the panels'
#   grow-in (FIVECARD_FRAME_TIMES), of it the drawing (the rest is the
#   game's: input, updates, and saving, which waits for the disk), and the
#   time between them; the same frames on the software path once more in
#   a window of 1920x1080;
#   the menu's peak resident memory.
#
# Budgets: menu CPU <= 0.25x the bare turning program, with or without a
# panel or dialog; table 0.0 %; first frame <= 1.3x the bare window's; no
# frame over 17 ms of work (34 ms at 1920x1080); menu peak RSS <= 31.6 MB. Prints the figures and
# the ratios; asserts nothing.
#
# Usage: bench/budgets.sh [SECONDS [ROUNDS]]   (default: 5 s, 3 rounds of the first frames)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
rounds=${2:-3}
scripts/deps.sh bench
scripts/deps.sh test >/dev/null  # xdotool
cmake --preset release >/dev/null
cmake --build --preset release --target fivecard bare_window >/dev/null
game="$PWD/build/release/fivecard"
bare="$PWD/build/release/bench/bare_window"

. bench/virtual-display.sh
export SDL_AUDIODRIVER=dummy

cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f\n", sum }'; }
now_ns() { date +%s%N; }
# cpu_of PID: the process's CPU, in % of a core, over the next SECONDS s.
cpu_of() {
  local c0 t0 c1 t1
  c0=$(cpu_ns "$1")
  t0=$(now_ns)
  sleep "$seconds"
  c1=$(cpu_ns "$1")
  t1=$(now_ns)
  awk -v dc=$((c1 - c0)) -v dt=$((t1 - t0)) 'BEGIN { printf "%.2f", 100 * dc / dt }'
}
# start LOG CMD...: runs CMD in the background with its stderr in LOG and
# waits for its first frame; sets $pid and $first_ms (exec to that frame).
start() {
  local log=$1 start_ns
  shift
  start_ns=$(now_ns)
  "$@" 2> >(while IFS= read -r line; do
    echo "$line" >>"$log"
    [ "$line" = "first frame presented" ] && now_ns >"$log.first"
  done) &
  pid=$!
  for _ in $(seq 300); do [ -s "$log.first" ] && break; sleep 0.02; done
  first_ms=$((($(cat "$log.first" 2>/dev/null || now_ns) - start_ns) / 1000000))
}
stop() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  sleep 0.5  # the display lets the window go before the next one
}
window() { xdotool search --sync --name "$1" | head -n 1; }
# click X Y: at a point of the 1280x720 layout, in a window $zoom times as large.
zoom=1
click() {
  xdotool mousemove --window "$(window 'Five Card Table')" "$(awk -v v="$1" -v z="$zoom" 'BEGIN { printf "%d", v * z }')" \
    "$(awk -v v="$2" -v z="$zoom" 'BEGIN { printf "%d", v * z }')" click 1
  sleep 1.2  # the panel grows in and the pictures it shows are painted
}
key() {
  xdotool mousemove --window "$(window 'Five Card Table')" 10 10 key "$1"
  sleep 1.2
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2fx", (b > 0 ? a / b : 0) }'; }

# A kept game, so that the history has a row and a past game to open.
kept="$work/kept"
printf 'wait 0.5\ntap button_play\nwait 0.4\ntap stake0\nwait 1.5\n%s\nwait 1.3\nquit\n' \
  'tap seat0_down0
tap seat0_down1
tap seat1
tap seat2
tap seat3' | "$game" --headless --data-dir "$kept" --seed 7 >/dev/null

# frames FILE WHAT: the work of the frames in FILE, the drawing's part of
# it, and how far apart they came while they came at most 100 ms apart
# (longer gaps are a still screen).
frames() {
  tr -d '\000' <"$1" | awk -v what="$2" 'NF >= 3 { n++; if ($2 > worst) worst = $2; sum += $2; if ($3 > drawing) drawing = $3 }
    n > 1 && $1 - last <= 100 { gaps++; gap_sum += $1 - last; if ($1 - last > worst_gap) worst_gap = $1 - last }
    NF >= 3 { last = $1 }
    END { printf "  %-36s %4d frames, work mean %5.2f ms, worst %6.2f ms (drawing %6.2f ms); apart %5.1f ms on average, worst %5.1f ms\n",
          what, n, (n ? sum / n : 0), worst, drawing, (gaps ? gap_sum / gaps : 0), worst_gap }'
}

echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
for path in software opengl; do
  env=(env)
  label="software path"
  if [ "$path" = opengl ]; then env+=(SDL_RENDER_DRIVER=opengl); label="GPU path (SDL_RENDER_DRIVER=opengl)"; fi
  [ "$path" = software ] && env+=(SDL_RENDER_DRIVER=software)
  echo "== $label"
  start "$work/bare.log" "${env[@]}" "$bare" turn
  sleep 2
  bare_cpu=$(cpu_of "$pid")
  stop
  echo "  bare SDL2, turning picture, 60 fps: CPU $bare_cpu %"

  data="$work/data-$path"
  cp -r "$kept" "$data"
  start "$work/menu-$path.log" "${env[@]}" FIVECARD_FRAME_TIMES="$work/menu-$path.frames" "$game" --data-dir "$data" --seed 7
  sleep 2
  rss=$(awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")
  report() { local c; c=$(cpu_of "$pid"); printf "  %-36s CPU %6s %%  %s of the bare program\n" "$1" "$c" "$(ratio "$c" "$bare_cpu")"; }
  report "menu"
  : >"$work/menu-$path.frames"  # from here: the panels' frames
  click 1180 290 && report "menu, statistics"
  click 1160 604 && report "menu, history"
  click 640 150 && report "menu, a past game"
  key Escape && key Escape && key Escape
  key Escape && report "menu, quit dialog"
  key Escape
  click 110 520 && report "menu, settings"
  key Escape
  click 750 320 && report "menu, stake panel"
  echo "  menu peak RSS $rss MB (after the panels $(awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status") MB)"
  frames "$work/menu-$path.frames" "frames of the panels"
  stop

  # A store of its own: the kept game's loss leaves too little for its stake.
  start "$work/table-$path.log" "${env[@]}" FIVECARD_FRAME_TIMES="$work/table-$path.frames" "$game" \
    --data-dir "$work/table-data-$path" --seed 7 --screen GamePlay
  sleep 3.5  # the deal, then the guide's arrows beat until about 2.8 s
  printf "  %-36s CPU %6s %%\n" "table, dealt" "$(cpu_of "$pid")"
  frames "$work/table-$path.frames" "frames of the deal (first included)"
  : >"$work/table-$path.frames"
  # Two cards up, then the opponents opened one after the other: their
  # cards flip.
  click 444 635 && click 542 635
  click 170 300 && click 640 125 && click 1110 300
  frames "$work/table-$path.frames" "frames of the flips"
  stop
done

echo "== software path, a window of 1920x1080"
# A display of that size for this round, where the window opens as large
# as the display.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/big-display" >/dev/null 2>&1 &
big_xvfb=$!
for _ in $(seq 100); do [ -s "$work/big-display" ] && break; sleep 0.05; done
sleep 1
small_display=$DISPLAY
export DISPLAY=":$(tr -dc 0-9 <"$work/big-display")"
zoom=1.5
start "$work/big-menu.log" env SDL_RENDER_DRIVER=software FIVECARD_FRAME_TIMES="$work/big-menu.frames" "$game" \
  --data-dir "$work/big-data" --seed 7
sleep 2
: >"$work/big-menu.frames"
click 1180 290 && key Escape
click 110 520 && key Escape
click 750 320 && key Escape
frames "$work/big-menu.frames" "frames of the panels"
stop
start "$work/big-table.log" env SDL_RENDER_DRIVER=software FIVECARD_FRAME_TIMES="$work/big-table.frames" "$game" \
  --data-dir "$work/big-table-data" --seed 7 --screen GamePlay
sleep 2
: >"$work/big-table.frames"
click 444 635 && click 542 635
click 170 300 && click 640 125 && click 1110 300
frames "$work/big-table.frames" "frames of the flips"
stop
zoom=1
kill "$big_xvfb" 2>/dev/null || true
export DISPLAY=$small_display

echo "== first frame, software path, median of $rounds"
median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
bare_first="" menu_first=""
for ((r = 1; r <= rounds; r++)); do
  rm -f "$work/bf.log"*
  start "$work/bf.log" env SDL_RENDER_DRIVER=software "$bare" first
  stop
  bare_first="$bare_first $first_ms"
  rm -rf "$work/first-data" "$work/mf.log"*
  start "$work/mf.log" env SDL_RENDER_DRIVER=software "$game" --data-dir "$work/first-data" --seed 7
  stop
  menu_first="$menu_first $first_ms"
done
b=$(echo "$bare_first" | median)
m=$(echo "$menu_first" | median)
echo "  bare SDL2 software window: $b ms ($bare_first )"
echo "  menu:                      $m ms ($menu_first )  $(ratio "$m" "$b") of the bare window"
