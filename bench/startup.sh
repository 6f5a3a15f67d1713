#!/usr/bin/env bash
# Start-up of the real program under Xvfb at 1024 x 768, for each way of presenting frames,
# as medians over RUNS starts taken in turn (one of each, RUNS times, so that the machine's
# load falls on both alike):
#   first frame   from starting the program to its first frame (the splash) on the screen
#   resident      the resident size at the main window
#   idle CPU      the share of one core the program takes at the main window, untouched, over
#                 IDLE_SECONDS (default 10), counted in nanoseconds of its threads' run time
# Presentation: "framebuffer" is the program's default (the window's own framebuffer, no
# OpenGL); "opengl" is SDL's OpenGL presentation, chosen by SDL_FRAMEBUFFER_ACCELERATION.
#
# Goals, each a median: first frame under 100 ms, idle CPU under 0.5 %, and a resident size
# under what the design holds plus a margin. Every form and game scene is built on screen
# buffers of the layout's size, made once at start-up and kept: at 1024 x 768 the program's
# pixel buffers come to 68 MiB at the main window (heaptrack, peak of plat::Surface's
# allocations: 19 buffers of 1024 x 768 x 4 bytes, two backgrounds slightly larger, and the
# small pictures). The margin, 40 MiB, is for everything else: the libraries, the fonts,
# the window's framebuffer and the rest of the heap, some 26 MiB when this was written.
# To count the buffers again after a change of design:
#   heaptrack ./gadulinki   (at 1024 x 768; Esc at the main window), then
#   heaptrack_print -f heaptrack.gadulinki.*.zst --print-peaks 1 --peak-limit 1 --sub-peak-limit 0 \
#     | grep -E 'peak memory consumed|plat::Surface'   (the top consumer, its figure in MB)
# The script ends with status 1 when the default presentation misses a goal; OpenGL's
# figures, which include its driver, are shown beside them for comparison only.
# Usage: bench/startup.sh [PROGRAM_DIR [RUNS]]   (default build/program, 7 runs)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/lib.sh"
SOURCE=${1:-$here/../build/program}
RUNS=${2:-7}

# name -> the environment the program starts with
declare -A PRESENTATION=([framebuffer]="" [opengl]="SDL_FRAMEBUFFER_ACCELERATION=opengl")
ORDER=(framebuffer opengl)
CHECKED=framebuffer
# The splash stays two seconds; the main window stands a moment later.
MAIN_WINDOW_AFTER_FIRST_FRAME=3
IDLE_SECONDS=${IDLE_SECONDS:-10}

PIXEL_BUFFERS_MIB=68
MARGIN_MIB=40
FIGURES=(first_frame resident idle_cpu)
declare -A UNIT=([first_frame]="first frame ms" [resident]="resident MiB" [idle_cpu]="idle CPU %")
declare -A GOAL=([first_frame]=100 [resident]=$((PIXEL_BUFFERS_MIB + MARGIN_MIB)) [idle_cpu]=0.5)

# run_times PID: "thread nanoseconds" for each thread of the process, the time it has run.
run_times() {
  local task
  for task in /proc/"$1"/task/*; do
    echo "${task##*/} $(cut -d' ' -f1 "$task/schedstat" 2>/dev/null)"
  done
}

# run_time_between BEFORE AFTER: the nanoseconds run in between by the threads alive at both.
run_time_between() {
  awk 'NR == FNR { before[$1] = $2; next } ($1 in before) && $2 != "" { sum += $2 - before[$1] } END { print sum + 0 }' \
    <(echo "$1") <(echo "$2")
}

# start_program NAME: starts it and waits for its first frame; sets APP_PID and FIRST_FRAME_MS.
start_program() {
  local stamp start
  stamp=$(mktemp)
  start=$EPOCHREALTIME
  # shellcheck disable=SC2086  # the presentation's environment is a list of words
  env GADULINKI_REPORT_FIRST_FRAME=1 ${PRESENTATION[$1]} "$PROGRAM/gadulinki" \
    2> >(while IFS= read -r line; do
           [ "$line" = "gadulinki: first frame" ] && echo "$EPOCHREALTIME" >"$stamp"
         done) &
  APP_PID=$!
  wait_for 10 test -s "$stamp" || fail "$1: no first frame on $DISPLAY"
  FIRST_FRAME_MS=$(awk -v a="$start" -v b="$(cat "$stamp")" 'BEGIN { printf "%.1f", (b - a) * 1000 }')
  rm -f "$stamp"
}

# measure_at_main_window: the figures taken while the main window stands; sets RESIDENT_MIB
# and IDLE_CPU (per cent of one core).
measure_at_main_window() {
  sleep "$MAIN_WINDOW_AFTER_FIRST_FRAME"
  running "$APP_PID" || fail "the program ended before its main window"
  RESIDENT_MIB=$(awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$APP_PID/status")
  local before start
  before=$(run_times "$APP_PID")
  start=$EPOCHREALTIME
  sleep "$IDLE_SECONDS"
  IDLE_CPU=$(awk -v ns="$(run_time_between "$before" "$(run_times "$APP_PID")")" -v a="$start" \
    -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", 100 * ns / 1e9 / (b - a) }')
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
below() { awk -v v="$1" -v goal="$2" 'BEGIN { exit !(v < goal) }'; }

fresh_program "$SOURCE"
start_x 1024 768
declare -A samples
for run in $(seq 0 "$RUNS"); do
  for name in "${ORDER[@]}"; do
    start_program "$name"
    measure_at_main_window
    ends_with_key Escape "Esc at the main window"
    # The first round only warms the caches and writes the settings and statistics files.
    [ "$run" = 0 ] && continue
    samples[$name first_frame]+="$FIRST_FRAME_MS "
    samples[$name resident]+="$RESIDENT_MIB "
    samples[$name idle_cpu]+="$IDLE_CPU "
  done
done
stop_x
rm -rf "$PROGRAM"

echo "start-up, median of $RUNS starts each ($(nproc) cores, Xvfb 1024x768, idle over ${IDLE_SECONDS} s)"
printf '%-12s %-15s %8s %8s  %s\n' presentation figure median goal met
missed=()
for name in "${ORDER[@]}"; do
  for figure in "${FIGURES[@]}"; do
    # shellcheck disable=SC2086  # the samples are a list of words
    value=$(median ${samples[$name $figure]})
    met=yes
    if ! below "$value" "${GOAL[$figure]}"; then
      met=no
      [ "$name" = "$CHECKED" ] && missed+=("${UNIT[$figure]} $value, goal under ${GOAL[$figure]}")
    fi
    [ "$name" = "$CHECKED" ] || met+=" (for comparison)"
    printf '%-12s %-15s %8s %8s  %s\n' "$name" "${UNIT[$figure]}" "$value" "< ${GOAL[$figure]}" "$met"
  done
done
echo "resident goal: ${PIXEL_BUFFERS_MIB} MiB of pixel buffers at 1024 x 768 and a margin of ${MARGIN_MIB} MiB"
[ ${#missed[@]} -eq 0 ] || fail "the $CHECKED presentation misses its goals: $(IFS=';'; echo "${missed[*]}")"
