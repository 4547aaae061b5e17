# Sourced by the window benchmarks: makes the folder "$work" for a run's
# files, starts a virtual display of $display_size (1280x720 unless set)
# and exports DISPLAY; both go when the script ends. Xvfb picks a free display and writes its number, so that a
# display of another size that another run left or holds is never measured
# instead.
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${display_size:-1280x720}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
display_number=$(tr -dc 0-9 <"$work/display")
[ -n "$display_number" ] || { echo "the virtual display did not start" >&2; exit 1; }
sleep 1  # the display finishes starting before the first run
export DISPLAY=":$display_number"
