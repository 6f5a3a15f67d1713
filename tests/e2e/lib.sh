# Helpers for the end-to-end tests: a private X server, the program copied to a fresh
# folder, and checks that say what went wrong. A run leaves nothing behind; screenshots are
# taken only into E2E_OUT, when it is set.
set -euo pipefail

# Each run has its own single-instance scope, so that it meets neither a program open on
# this account nor another run: the program's guard is an abstract UNIX socket, and those
# belong to a network namespace. As root the sourcing script runs again in a new one with
# loopback up; otherwise it is skipped (CTest takes 77 for skipped).
if [ -z "${GADULINKI_OWN_NETNS:-}" ]; then
  if [ "$(id -u)" != 0 ] || ! unshare --net true 2>/dev/null; then
    echo "SKIP: $(basename "$0") runs the program in a network namespace of its own, which needs root" >&2
    exit 77
  fi
  export GADULINKI_OWN_NETNS=1
  exec unshare --net -- "$BASH" -c 'ip link set lo up && exec "$BASH" "$@"' bash "$0" "$@"
fi

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

# start_x WIDTH HEIGHT: a fresh Xvfb listening only on an abstract socket, which this
# run's namespace keeps to itself, and without the lock file that it would make in a fixed
# /tmp. The display number is still this script's own: servers of runs side by side share
# /var/lib/xkb, where each compiles its keymap into a file named after its display, and
# two of one number break each other's keyboard.
start_x() {
  local number=$((100 + $$ % 50000))
  Xvfb ":$number" -nolock -screen 0 "$1x$2x24" -nolisten tcp -nolisten unix >/dev/null 2>&1 &
  XVFB_PID=$!
  export DISPLAY=:$number
  wait_for 5 xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
}

stop_x() {
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=
}

# first_start_copy SOURCE TARGET: what a first start has of the program folder SOURCE,
# into TARGET: the executable and the generated data set (the folders in Data/), and
# nothing that the program or its user wrote there (Data/data.ini, prgst2.stt, Nagrane/).
first_start_copy() {
  mkdir -p "$2/Data"
  cp -a "$1/gadulinki" "$2/"
  find "$1/Data" -mindepth 1 -maxdepth 1 -type d -exec cp -a {} "$2/Data/" \;
}

# fresh_program SOURCE: a first start's copy of the program folder, in the folder TMPDIR
# names (else /tmp).
fresh_program() {
  PROGRAM=$(mktemp -d --tmpdir gadulinki-e2e-XXXXXX)
  FRESH_COPY=$PROGRAM
  first_start_copy "$1" "$PROGRAM"
}

# wait_for SECONDS COMMAND...: polls until the command succeeds.
wait_for() {
  local tries=$(($1 * 10)); shift
  for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.1; done
  return 1
}

running() { kill -0 "$1" 2>/dev/null; }
exited() { ! kill -0 "$1" 2>/dev/null; }

press_key() {
  xdotool mousemove 5 5
  xdotool key "$1"
}

# ends_with_key KEY WHAT: the key ends the program at $APP_PID with status 0.
ends_with_key() {
  press_key "$1"
  ends_with_status "$2"
}

# screenshot NAME: the screen as E2E_OUT/NAME, when E2E_OUT is set.
screenshot() { [ -z "${E2E_OUT:-}" ] || import -window root "$E2E_OUT/$1" 2>/dev/null || true; }

# --- the screen and the mouse ---

# region_hash X Y W H: a digest of that part of the screen.
region_hash() { import -window root -crop "$3x$4+$1+$2" +repage -depth 8 rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }
# pixel X Y: the colour there as rrggbb.
pixel() { import -window root -crop "1x1+$1+$2" +repage -depth 8 rgb:- 2>/dev/null | od -An -tx1 | tr -d ' \n'; }
is_not_black() { [ "$(pixel "$1" "$2")" != 000000 ]; }
region_is() { [ "$(region_hash "${@:2}")" = "$1" ]; }
region_is_not() { [ "$(region_hash "${@:2}")" != "$1" ]; }
click() { xdotool mousemove "$1" "$2" click 1; }
# Out of every button's way, so that no picture shows its hover state.
park_mouse() { xdotool mousemove 1 1; }

# main_window_layout WIDTH HEIGHT: the main window's places on a screen of that size, in
# screen coordinates: the layout (800 x 600 below 1024 x 768, else 1024 x 768) is centred,
# and each place is the layout's own plus the centring offsets X0, Y0. A click goes a few
# pixels inside a button's top-left corner. Sets TAB_X, TAB_Y[1..5] (the middle of each
# tab's band), LEVEL_X[1..3], SOUND_X[1..4], POSITION_X[1..3], their rows, START, EXIT,
# RECORD, PLAY, STOP_PLAY, ROW_NAME (row 0's name), ROW_CHECK (row 0's check button's area),
# MESSAGE_STOP, and PANEL (the option panel's area).
main_window_layout() {
  local lw=1024 lh=768
  if [ "$1" -lt 1024 ] || [ "$2" -lt 768 ]; then lw=800 lh=600; fi
  X0=$((($1 - lw) / 2)) Y0=$((($2 - lh) / 2))
  local strip_x strip_y bands
  if [ "$lw" = 800 ]; then
    strip_x=551 strip_y=74 bands=(6 105 110 190 200 270 280 345 360 435)
  else
    strip_x=705 strip_y=95 bands=(12 140 150 250 260 350 360 450 460 570)
  fi
  TAB_X=$((X0 + strip_x + 100))
  TAB_Y=()
  for t in 1 2 3 4 5; do
    TAB_Y[t]=$((Y0 + strip_y + (bands[2 * t - 2] + bands[2 * t - 1]) / 2))
  done
  STRIP=($((X0 + strip_x)) $((Y0 + strip_y)) 200 $((bands[9] + 1)))
  local in=12
  LEVEL_X=(0 $((X0 + lw / 5 + in)) $((X0 + lw / 5 + lw / 6 + in)) $((X0 + lw / 5 + lw / 3 + in)))
  LEVEL_Y=$((Y0 + lh / 3 + in))
  SOUND_X=(0 $((X0 + lw / 3 - lw / 8 + in)) $((X0 + lw / 3 + in)) $((X0 + lw / 3 + lw / 8 + in)) $((X0 + lw / 3 + lw / 4 + in)))
  SOUND_Y=$((Y0 + lh / 2 + in))
  POSITION_X=("${LEVEL_X[@]}")
  POSITION_Y=$((Y0 + lh - lh / 3 + in))
  START=($((X0 + lw / 2 + 35 + in)) $((Y0 + lh - lh / 7 + in)))
  EXIT=($((X0 + lw / 2 - 55 + in)) $((Y0 + lh - lh / 7 + in)))
  RECORD=($((X0 + lw / 2 - 15 + in)) $((Y0 + lh * 10 / 14 + in)))
  PLAY=($((X0 + lw / 2 - 95 + in)) $((Y0 + lh * 10 / 14 + in)))
  STOP_PLAY=($((X0 + lw / 2 - 55 + in)) $((Y0 + lh * 10 / 14 + in)))
  local row_top=$((Y0 + (lh / 70) * 22))
  if [ "$lw" = 800 ]; then ROW_NAME=($((X0 + 156 + 60)) $((row_top + 13))); else ROW_NAME=($((X0 + 270 + 60)) $((row_top + 13))); fi
  # Row 0's check button, 26 x 26, beside its date.
  if [ "$lw" = 800 ]; then ROW_CHECK=($((X0 + 486)) "$row_top" 26 26); else ROW_CHECK=($((X0 + 600)) "$row_top" 26 26); fi
  # The message form's stop button: the form (420 x 250) is centred on the screen.
  MESSAGE_STOP=($((($1 - 420) / 2 + 180 + in)) $((($2 - 250) / 2 + 150 + in)))
  # From the level buttons' row to below the position buttons, across the three columns.
  PANEL=($((X0 + lw / 5)) $((Y0 + lh / 3)) $((lw / 3 + lw / 6)) $((lh - lh / 3 - lh / 3 + 40)))
  # The middle of the layout, which a game, the summary and the message form cover.
  CENTRE=($((X0 + lw / 2 - 40)) $((Y0 + lh / 2 - 40)) 80 80)
}

# on_screen SOURCE WIDTH HEIGHT: a fresh copy of the program and an X server of that
# size, with the main window's places on it.
on_screen() {
  fresh_program "$1"
  start_x "$2" "$3"
  main_window_layout "$2" "$3"
}

# start_at_main_window [ENV...]: starts it and waits for the main window (its background
# painted at the layout's corner, where the splash does not reach); sets APP_PID.
start_at_main_window() {
  env "$@" "$PROGRAM/gadulinki" &
  APP_PID=$!
  wait_for 15 is_not_black $((X0 + 3)) $((Y0 + 3)) || fail "no main window"
  park_mouse
}

# ends_with_status WHAT: the program at $APP_PID ends within 10 s with status 0.
ends_with_status() {
  wait_for 10 exited "$APP_PID" || fail "$1 did not end the program"
  local status=0
  wait "$APP_PID" || status=$?
  [ "$status" = 0 ] || fail "program ended with $status after $1"
  APP_PID=
}

# file_size FILE
file_size() { stat -c %s "$1"; }
file_size_is() { [ "$(file_size "$1")" = "$2" ]; }

# le FILE OFFSET BYTES: the little-endian signed number there.
le() {
  local hex
  hex=$(od -An -tx1 -j "$2" -N "$3" "$1" | tr -d ' \n' | sed 's/\(..\)/\1 /g' | awk '{ for (i = NF; i > 0; --i) printf "%s", $i }')
  local v=$((16#$hex)) bits=$(($3 * 8))
  [ "$v" -ge $((1 << (bits - 1))) ] && v=$((v - (1 << bits)))
  echo "$v"
}

export SDL_AUDIODRIVER=dummy
export GADULINKI_NO_AUDIO=1
# At the end, passed or failed: the program, the X server and the last fresh copy go.
clean_up() {
  if [ -n "${APP_PID:-}" ]; then
    kill "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
  fi
  stop_x
  if [ -n "${FRESH_COPY:-}" ]; then rm -rf "$FRESH_COPY"; fi
  true
}
trap clean_up EXIT

# start_and_end FOLDER: starts the program there, waits until its start-up has written the
# statistics file's header and the splash has gone, and ends it with Esc (status 0).
start_and_end() {
  "$1/gadulinki" &
  APP_PID=$!
  wait_for 10 header_written "$1/prgst2.stt" || fail "start-up wrote no statistics header"
  sleep 2.5
  ends_with_key Escape Esc
}
header_written() { [ "$(stat -c %s "$1" 2>/dev/null || echo 0)" -ge 20 ]; }
