#!/usr/bin/env bash
# Start-up as a new user meets it: first start in a fresh copy of a used program folder,
# a second start, Esc to leave, and screens just too small and just large enough.
here=$(dirname "$0")
source "$here/lib.sh"
SOURCE=$1

# --- first start on 1024 x 768, from another working folder, in a copy of a program
# folder that a user has used: the copy takes none of what they wrote ---
USED=$(mktemp -d --tmpdir gadulinki-used-XXXXXX)
trap 'rm -rf "$USED"; clean_up' EXIT
first_start_copy "$SOURCE" "$USED"
mkdir "$USED/Nagrane"
users=(Data/data.ini Data/data.ini.tmp4242-0 prgst2.stt Nagrane/Nagranie0.wav Nagrane/record.xtr notes.txt)
for written in "${users[@]}"; do echo "the user's" >"$USED/$written"; done
fresh_program "$USED"
for written in "${users[@]}" Nagrane; do
  [ ! -e "$PROGRAM/$written" ] || fail "the copy of the program folder took the user's $written"
done
pass "the copy of a used program folder holds none of the user's files"
start_x 1024 768
(cd / && exec "$PROGRAM/gadulinki") &
APP_PID=$!

wait_for 10 test -f "$PROGRAM/prgst2.stt" || fail "statistics file not created"
settings=$(od -An -c "$PROGRAM/Data/data.ini" | tr -s ' ')
expected=$(printf '[DaneProgramu]\r\nPosition=111002\r\n' | od -An -c | tr -s ' ')
[ "$settings" = "$expected" ] || fail "data.ini holds: $settings"
pass "data.ini holds only DaneProgramu with Position=111002"
[ "$(stat -c %s "$PROGRAM/prgst2.stt")" = 20 ] || fail "prgst2.stt is not 20 bytes"
[ "$(od -An -tx1 -N4 "$PROGRAM/prgst2.stt" | tr -d ' ')" = 02000000 ] || fail "prgst2.stt does not begin 02 00 00 00"
pass "prgst2.stt is 20 bytes beginning 02 00 00 00"

# A second start ends at once with status 0; the first goes on.
start=$(date +%s)
"$PROGRAM/gadulinki"; status=$?
[ "$status" = 0 ] || fail "second instance ended with $status"
[ $(( $(date +%s) - start )) -le 5 ] || fail "second instance took too long"
running "$APP_PID" || fail "first instance ended"
pass "second instance ends at once with 0"

sleep 2.5  # the splash stays two seconds
screenshot "e2e-main-1024x768.png"
ends_with_key Escape Esc
pass "Esc ends the program with 0"
stop_x
rm -rf "$PROGRAM"

# --- 799 x 600: the code-2 message, then the end ---
fresh_program "$SOURCE"
start_x 799 600
(cd "$PROGRAM" && exec ./gadulinki) &
APP_PID=$!
sleep 2
running "$APP_PID" || fail "no message shown on a 799 x 600 screen"
screenshot "e2e-too-small-799x600.png"
ends_with_key Return "the message"
[ ! -f "$PROGRAM/Data/data.ini" ] || fail "settings were loaded on a too small screen"
pass "799 x 600 shows the message and ends"
stop_x
rm -rf "$PROGRAM"

# --- 800 x 600 starts ---
fresh_program "$SOURCE"
start_x 800 600
"$PROGRAM/gadulinki" &
APP_PID=$!
wait_for 10 test -f "$PROGRAM/prgst2.stt" || fail "800 x 600 did not start"
sleep 2.5
running "$APP_PID" || fail "800 x 600 ended"
ends_with_key Escape Esc
pass "800 x 600 starts"
stop_x
rm -rf "$PROGRAM"
echo "e2e startup: all passed"
