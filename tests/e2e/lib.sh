# Helpers for the end-to-end tests: a private X server, the program copied to a fresh
# folder, and checks that say what went wrong.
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

# start_x WIDTH HEIGHT: a fresh Xvfb on a display number free in this run's namespace. It
# listens only on an abstract socket, which the namespace keeps to itself: runs side by
# side may have the same number without meeting.
start_x() {
  local number_file
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$1x$2x24" -nolisten tcp -nolisten unix 3>"$number_file" >/dev/null 2>&1 &
  XVFB_PID=$!
  wait_for 5 test -s "$number_file" || fail "Xvfb did not start"
  export DISPLAY=:$(cat "$number_file")
  rm -f "$number_file"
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
