#!/usr/bin/env bash
# Kills the real program (SIGKILL) at every write, sync, rename and link that its start-up
# makes of Data/data.ini and prgst2.stt, through strace's fault injection: in a fresh
# folder, and in one whose prgst2.stt is shorter than its header. After each kill a normal
# start and Esc must leave both files whole and nothing that a start without a kill does
# not leave.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/lib.sh"
source "$here/killpoints.sh"
SOURCE=$1

DEFAULT_SETTINGS=$(printf '[DaneProgramu]\r\nPosition=111002\r\n' | od -An -tx1 | tr -d ' \n')
USER_SETTINGS=$(printf '[DaneProgramu]\r\nZakladka=3\r\n[Domino]\r\nGloski=48\r\nPoziom=3\r\n')

fresh_program "$SOURCE"
cd "$PROGRAM"
trap 'stop_x; cd /; rm -rf "$PROGRAM"' EXIT
first_start_copy "$SOURCE" first
cp -a first short
printf '%s' "$USER_SETTINGS" >short/Data/data.ini
printf '\002\000\000\000\352\007\014' >short/prgst2.stt
start_x 1024 768

# The program in ./run, under PREFIX when set: it ends by itself when killed, else with Esc
# once start-up has written its files and the splash has gone.
work() {
  cd run
  ${PREFIX:-} ./gadulinki &
  local pid=$!
  wait_for 15 started_or_ended $pid || true
  if running $pid; then
    sleep 2.5
    press_key Escape
  fi
  wait_for 10 exited $pid || { kill -KILL $pid; return 1; }
  wait $pid
}
started_or_ended() { exited "$1" || [ "$(stat -c %s prgst2.stt 2>/dev/null || echo 0)" -ge 20 ]; }

temporaries() { find run -name '*.tmp[0-9]*-[0-9]*' | wc -l; }
# Every name under ./run, and how it differs from what a start without a kill left.
listing() { (cd run && find . -mindepth 1 | sort); }
unlike_clean() { diff <(echo "$EXPECTED_LISTING") <(listing) | grep '^[<>]' | tr '\n' ' '; }
hex() { od -An -tx1 "$1" 2>/dev/null | tr -d ' \n'; }

# What the kill left, counted by kind, then a normal start: both files whole, and the
# folder as a start without a kill leaves it.
verify() {
  echo "data.ini $([ -f run/Data/data.ini ] && echo there || echo missing)," \
    "prgst2.stt $(stat -c %s run/prgst2.stt 2>/dev/null || echo missing), temporaries $(temporaries)" >>states
  (work) >/dev/null 2>&1 || { echo "the start after the kill $1 failed"; return 1; }
  [ "$(hex run/Data/data.ini)" = "$EXPECTED_SETTINGS" ] || { echo "data.ini after $1: $(hex run/Data/data.ini)"; return 1; }
  [ "$(stat -c %s run/prgst2.stt)" = 20 ] || { echo "prgst2.stt after $1: $(stat -c %s run/prgst2.stt) bytes"; return 1; }
  [ "$(hex run/prgst2.stt | cut -c1-8)" = 02000000 ] || { echo "prgst2.stt after $1 does not begin 02 00 00 00"; return 1; }
  [ "$(listing)" = "$EXPECTED_LISTING" ] || { echo "the kill $1 left, unlike a start without one: $(unlike_clean)"; return 1; }
}

calls=write,pwrite64,fsync,fdatasync,rename,renameat2,link,linkat
files='data\.ini|prgst2\.stt|/run(/Data)?>\)|/#[0-9]+'
for BASE in first short; do
  fresh() { rm -rf run && cp -a "$BASE" run; }
  if [ "$BASE" = first ]; then EXPECTED_SETTINGS=$DEFAULT_SETTINGS; else EXPECTED_SETTINGS=$(hex short/Data/data.ini); fi
  trace_work "trace-$BASE" "$calls"
  EXPECTED_LISTING=$(listing)
  main_thread_calls "trace-$BASE" "$files" >"points-$BASE"
  [ -s "points-$BASE" ] || fail "no call of start-up's files seen in $BASE"
  echo "$BASE: killed at $(tr '\n' ' ' <"points-$BASE")"
  kill_at_calls <"points-$BASE"
done

echo "$KILLS kills, $KILL_FAILURES with damage; left behind:"
sort states | uniq -c
# Some kills left what the next start has to mend: a temporary, a short statistics file.
grep -q "temporaries [1-9]" states || fail "no kill left a temporary"
grep -q "prgst2.stt [0-9]\b" states || fail "no kill left a statistics file shorter than its header"
[ "$KILL_FAILURES" -eq 0 ] || fail "$KILL_FAILURES kills left damage"
echo "start-up kill points: all passed"
