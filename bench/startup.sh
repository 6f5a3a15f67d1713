#!/usr/bin/env bash
# Start-up of the real program under Xvfb at 1024 x 768, for each way of presenting frames,
# as medians over RUNS starts taken in turn (one of each, RUNS times, so that the machine's
# load falls on both alike):
#   first frame   from starting the program to its first frame (the splash) on the screen
#   resident      the resident size at the main window
#   idle CPU      the share of one core the program takes at the main window, untouched, over
#                 IDLE_SECONDS (default 10)
# Presentation: "framebuffer" is the program's default (the window's own framebuffer, no
# OpenGL); "opengl" is SDL's OpenGL presentation, chosen by SDL_FRAMEBUFFER_ACCELERATION.
# Usage: bench/startup.sh [PROGRAM_DIR [RUNS]]   (default build/program, 7 runs)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/lib.sh"
SOURCE=${1:-$here/../build/program}
RUNS=${2:-7}

# name -> the environment the program starts with
declare -A PRESENTATION=([framebuffer]="" [opengl]="SDL_FRAMEBUFFER_ACCELERATION=opengl")
ORDER=(framebuffer opengl)
# The splash stays two seconds; the main window stands a moment later.
MAIN_WINDOW_AFTER_FIRST_FRAME=3
IDLE_SECONDS=${IDLE_SECONDS:-10}

# cpu_ticks PID: the user and system time the process has used, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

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

# measure_at_main_window: the figures taken while the main window stands; sets RESIDENT_MB
# and IDLE_CPU (per cent of one core).
measure_at_main_window() {
  sleep "$MAIN_WINDOW_AFTER_FIRST_FRAME"
  running "$APP_PID" || fail "the program ended before its main window"
  RESIDENT_MB=$(awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$APP_PID/status")
  local before start
  before=$(cpu_ticks "$APP_PID")
  start=$EPOCHREALTIME
  sleep "$IDLE_SECONDS"
  IDLE_CPU=$(awk -v t="$(($(cpu_ticks "$APP_PID") - before))" -v hz="$(getconf CLK_TCK)" -v a="$start" \
    -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", 100 * t / hz / (b - a) }')
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

fresh_program "$SOURCE"
start_x 1024 768
declare -A first_frame resident idle_cpu
for run in $(seq 0 "$RUNS"); do
  for name in "${ORDER[@]}"; do
    start_program "$name"
    measure_at_main_window
    ends_with_key Escape "Esc at the main window"
    # The first round only warms the caches and writes the settings and statistics files.
    [ "$run" = 0 ] && continue
    first_frame[$name]+="$FIRST_FRAME_MS "
    resident[$name]+="$RESIDENT_MB "
    idle_cpu[$name]+="$IDLE_CPU "
  done
done
stop_x
rm -rf "$PROGRAM"

echo "start-up, median of $RUNS starts each ($(nproc) cores, Xvfb 1024x768)"
printf '%-12s %16s %16s %16s\n' presentation "first frame ms" "resident MB" "idle CPU %"
for name in "${ORDER[@]}"; do
  # shellcheck disable=SC2086
  printf '%-12s %16s %16s %16s\n' "$name" "$(median ${first_frame[$name]})" "$(median ${resident[$name]})" \
    "$(median ${idle_cpu[$name]})"
done
echo "goals: first frame under 100 ms, resident under 60 MB, idle CPU under 0.5 % over ${IDLE_SECONDS} s"
