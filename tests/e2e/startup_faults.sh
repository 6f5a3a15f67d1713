#!/usr/bin/env bash
# Start-up on a machine in a bad state: no display, a statistics file cut short by a kill,
# temporaries that killed writes left behind.
here=$(dirname "$0")
source "$here/lib.sh"
SOURCE=$1
hex() { od -An -tx1 "$1" | tr -d ' \n'; }

# --- no usable display and no video driver chosen: a line on stderr, status 1, nothing made ---
fresh_program "$SOURCE"
for display in none :987; do
  if [ "$display" = none ]; then display_env=(-u DISPLAY); else display_env=(DISPLAY=$display); fi
  start=$(date +%s%N)
  status=0
  env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "${display_env[@]}" timeout 10 "$PROGRAM/gadulinki" 2>"$PROGRAM/stderr" ||
    status=$?
  elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
  [ "$status" = 1 ] || fail "display $display: the program ended with $status"
  [ "$elapsed_ms" -le 2000 ] || fail "display $display: the program took $elapsed_ms ms to end"
  grep -q "display" "$PROGRAM/stderr" || fail "display $display: nothing on stderr says why: $(cat "$PROGRAM/stderr")"
  [ ! -e "$PROGRAM/Data/data.ini" ] && [ ! -e "$PROGRAM/prgst2.stt" ] || fail "display $display: files were made"
  pass "display $display: status 1 in $elapsed_ms ms, '$(grep display "$PROGRAM/stderr")'"
done
# It held no guard: a start with a display works.
start_x 1024 768
start_and_end "$PROGRAM"
pass "a start with a display then works"

# --- statistics files shorter than their header get it; longer ones stay as they are ---
for old in "" '\002\000\000\000\352\007\014' "$(printf 'h%.0s' {1..20})torn"; do
  rm -f "$PROGRAM/prgst2.stt"
  printf "$old" >"$PROGRAM/prgst2.stt"
  before=$(hex "$PROGRAM/prgst2.stt")
  size=$(stat -c %s "$PROGRAM/prgst2.stt")
  start_and_end "$PROGRAM"
  after=$(hex "$PROGRAM/prgst2.stt")
  if [ "$size" -lt 20 ]; then
    [ "$(stat -c %s "$PROGRAM/prgst2.stt")" = 20 ] && [ "${after:0:8}" = 02000000 ] ||
      fail "a $size-byte prgst2.stt became $after"
    pass "a $size-byte prgst2.stt gets the 20-byte header"
  else
    [ "$after" = "$before" ] || fail "a $size-byte prgst2.stt was changed"
    pass "a $size-byte prgst2.stt stays as it is"
  fi
done

# --- temporaries of killed writes go; the user's own files and data.ini stay ---
settings=$(hex "$PROGRAM/Data/data.ini")
mkdir -p "$PROGRAM/Nagrane"
for stale in Data/data.ini.tmp4242-0 Nagrane/record.xtr.tmp4242-1 prgst2.stt.tmp17-0; do
  echo partial >"$PROGRAM/$stale"
done
echo mine >"$PROGRAM/Data/notes.tmp"
start_and_end "$PROGRAM"
left=$(cd "$PROGRAM" && find . -name '*.tmp[0-9]*-[0-9]*')
[ -z "$left" ] || fail "temporaries left after a start: $left"
[ -f "$PROGRAM/Data/notes.tmp" ] || fail "a file of the user's was removed"
[ "$(hex "$PROGRAM/Data/data.ini")" = "$settings" ] || fail "data.ini changed"
pass "stale temporaries are gone after a start; data.ini is whole"

stop_x
rm -rf "$PROGRAM"
echo "e2e startup faults: all passed"
