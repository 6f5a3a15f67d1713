# Helpers for the end-to-end tests: a private X server, the program copied to a fresh
# folder, and checks that say what went wrong.
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

# start_x WIDTH HEIGHT: a fresh Xvfb on a free display number.
start_x() {
  local n=90
  while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
  Xvfb :$n -screen 0 "$1x$2x24" -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  export DISPLAY=:$n
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  fail "Xvfb did not start"
}

stop_x() {
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=
}

# fresh_program SOURCE: a copy of the program folder without settings or statistics.
fresh_program() {
  PROGRAM=$(mktemp -d /tmp/gadulinki-e2e-XXXXXX)
  cp -r "$1"/. "$PROGRAM"/
  rm -rf "$PROGRAM/Data/data.ini" "$PROGRAM/prgst2.stt" "$PROGRAM/Nagrane"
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
  wait_for 10 exited "$APP_PID" || fail "$2 did not end the program"
  local status=0
  wait "$APP_PID" || status=$?
  [ "$status" = 0 ] || fail "program ended with $status after $2"
  APP_PID=
}

screenshot() { import -window root "$1" 2>/dev/null || true; }

export SDL_AUDIODRIVER=dummy
export GADULINKI_NO_AUDIO=1
trap 'stop_x; [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null; true' EXIT
