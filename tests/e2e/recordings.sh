#!/usr/bin/env bash
# The recordings panel as a therapist uses it, on a screen of the given size: a name typed
# into the first slot, a recording made and stopped, its date shown, the wave file and the
# index on disk, the recording played back to its end; then SIGTERM during a recording;
# a recording without sound input shown as an error, and one on the dummy driver; then
# SIGTERM during a game, and SIGINT at the main window, each ending the program with 0
# and leaving every file whole.
# Usage: recordings.sh PROGRAM_DIR WIDTH HEIGHT
here=$(dirname "$0")
source "$here/lib.sh"
WIDTH=$2 HEIGHT=$3
on_screen "$1" "$WIDTH" "$HEIGHT"
WAVE=$PROGRAM/Nagrane/Nagranie0.wav
INDEX=$PROGRAM/Nagrane/record.xtr

# The three recorder buttons (play, stop, record side by side) and row 0's date.
BUTTONS=($((PLAY[0] - 12)) $((PLAY[1] - 12)) 150 60)
DATE=($((ROW_NAME[0] - 60 + 225)) $((ROW_NAME[1] - 11)) 100 22)

# wave_is_whole FILE: RIFF and WAVE, the sizes add up, its chunks end with the file, and
# it holds samples.
wave_is_whole() {
  local size at=12 id length samples=0
  size=$(file_size "$1")
  [ "$(head -c 4 "$1")" = RIFF ] && [ "$(tail -c +9 "$1" | head -c 4)" = WAVE ] || return 1
  [ "$(le "$1" 4 4)" = $((size - 8)) ] || return 1
  while [ "$at" -lt "$size" ]; do
    id=$(tail -c +$((at + 1)) "$1" | head -c 4)
    length=$(le "$1" $((at + 4)) 4)
    [ "$id" = data ] && samples=$length
    at=$((at + 8 + length + length % 2))
  done
  [ "$at" = "$size" ] && [ "$samples" -gt 0 ]
}

# index_is_whole: thirty sections, each with its three keys.
index_is_whole() {
  [ "$(tr -d '\r' <"$INDEX" | grep -c '^\[Nagranie[0-9]*\]$')" = 30 ] &&
    [ "$(tr -d '\r' <"$INDEX" | grep -c -E '^(Plik|Nazwa|Data)=')" = 90 ]
}
index_has() { tr -d '\r' <"$INDEX" | grep -q -x -F "$1"; }

open_panel() {
  click "$TAB_X" "${TAB_Y[5]}"
  park_mouse
  wait_for 5 test -f "$INDEX" || fail "no recordings index"
}

# --- a recording and its playback ---
start_at_main_window SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILEIN=/dev/urandom SDL_DISKAUDIOFILE=/dev/null
open_panel
idle=$(region_hash "${BUTTONS[@]}")
no_date=$(region_hash "${DATE[@]}")
click "${ROW_NAME[@]}"
xdotool type --delay 30 "Ala"
click "${RECORD[@]}"
park_mouse
wait_for 5 region_is_not "$idle" "${BUTTONS[@]}" || fail "recording did not start"
sleep 1  # the child speaks
click "${STOP_PLAY[@]}"
park_mouse
wait_for 5 region_is "$idle" "${BUTTONS[@]}" || fail "stop did not end the recording"
wait_for 5 wave_is_whole "$WAVE" || fail "no whole wave file in Nagrane/"
index_is_whole || fail "record.xtr is not whole"
index_has "Nazwa=Ala" && index_has "Plik=Nagranie0" && index_has "Data=$(date +%d.%m.%Y)" ||
  fail "record.xtr does not hold slot 1's name, file and today's date"
region_is_not "$no_date" "${DATE[@]}" || fail "the slot shows no date"
screenshot "e2e-recorded-${WIDTH}x$HEIGHT.png"
pass "a recording goes into Nagrane/ with its name and date"

recorded=$(md5sum <"$WAVE")
click "${ROW_NAME[@]}"
click "${PLAY[@]}"
park_mouse
wait_for 5 region_is_not "$idle" "${BUTTONS[@]}" || fail "playback did not start"
wait_for 10 region_is "$idle" "${BUTTONS[@]}" || fail "playback did not end by itself"
[ "$(md5sum <"$WAVE")" = "$recorded" ] || fail "playback changed the recording"
pass "the recording plays back to its end"

# --- SIGTERM during a recording: saved ---
click "${ROW_NAME[@]}"
click "${RECORD[@]}"
park_mouse
wait_for 5 region_is_not "$idle" "${BUTTONS[@]}" || fail "second recording did not start"
sleep 1
kill -TERM "$APP_PID"
ends_with_status "SIGTERM during a recording"
wave_is_whole "$WAVE" || fail "the recording cut by SIGTERM is not whole"
[ "$(md5sum <"$WAVE")" != "$recorded" ] || fail "the recording cut by SIGTERM was not saved"
index_is_whole || fail "record.xtr is not whole after SIGTERM"
pass "SIGTERM during a recording ends with 0 and saves it"

# --- no sound input: the error is shown, the panel waits for stop, the recording stays ---
start_at_main_window SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILEIN=/nonexistent/input.raw SDL_DISKAUDIOFILE=/dev/null
open_panel
kept=$(md5sum <"$WAVE")
main=$(region_hash "${CENTRE[@]}")
unticked=$(region_hash "${ROW_CHECK[@]}")
click "${ROW_NAME[@]}"
region_is_not "$unticked" "${ROW_CHECK[@]}" || fail "a click into row 1's name did not tick it"
click "${RECORD[@]}"
park_mouse
wait_for 5 region_is_not "$main" "${CENTRE[@]}" || fail "a recording without sound input showed no message"
press_key Return
wait_for 5 region_is "$main" "${CENTRE[@]}" || fail "Enter did not close the message"
# The repaint under the box clears the selection, and row 1 above the box shows it.
region_is "$unticked" "${ROW_CHECK[@]}" || fail "row 1 still shows a tick after the message, with no row selected"
screenshot "e2e-error-closed-${WIDTH}x$HEIGHT.png"
region_is_not "$idle" "${BUTTONS[@]}" || fail "the panel did not wait for stop"
click "${STOP_PLAY[@]}"
park_mouse
wait_for 5 region_is "$idle" "${BUTTONS[@]}" || fail "stop did not return the panel to idle"
[ "$(md5sum <"$WAVE")" = "$kept" ] || fail "a recording without sound input replaced the slot's recording"
[ "$(ls "$PROGRAM/Nagrane" | tr '\n' ' ')" = "Nagranie0.wav record.xtr " ] || fail "Nagrane/ holds $(ls "$PROGRAM/Nagrane")"
click "${EXIT[@]}"
ends_with_status "the exit button after a recording without sound input"
pass "a recording without sound input is shown as an error and keeps the slot's recording"

# --- the dummy driver: its input gives silence, which is recorded without a message ---
start_at_main_window SDL_AUDIODRIVER=dummy
open_panel
main=$(region_hash "${CENTRE[@]}")
# A play refused by the message form: its close clears the selection on the screen too.
click "${ROW_NAME[@]}"
xdotool key --delay 30 End BackSpace BackSpace BackSpace
park_mouse
click "${PLAY[@]}"
park_mouse
wait_for 5 region_is_not "$main" "${CENTRE[@]}" || fail "a play of a nameless slot showed no message"
click "${MESSAGE_STOP[@]}"
park_mouse
wait_for 5 region_is "$main" "${CENTRE[@]}" || fail "the message's stop button did not close it"
region_is "$unticked" "${ROW_CHECK[@]}" || fail "row 1 still shows a tick after the message form, with no row selected"
screenshot "e2e-message-closed-${WIDTH}x$HEIGHT.png"
click "${ROW_NAME[@]}"
xdotool type --delay 30 "Ala"
click "${ROW_NAME[@]}"
click "${RECORD[@]}"
park_mouse
wait_for 5 region_is_not "$idle" "${BUTTONS[@]}" || fail "recording on the dummy driver did not start"
sleep 1
region_is "$main" "${CENTRE[@]}" || fail "recording on the dummy driver showed a message"
click "${STOP_PLAY[@]}"
park_mouse
wait_for 5 region_is "$idle" "${BUTTONS[@]}" || fail "stop did not end the recording on the dummy driver"
wave_is_whole "$WAVE" || fail "no whole wave file recorded on the dummy driver"
[ "$(md5sum <"$WAVE")" != "$kept" ] || fail "the recording on the dummy driver was not saved"
click "${EXIT[@]}"
ends_with_status "the exit button after a recording on the dummy driver"
pass "the dummy driver records silence without a message"

# --- SIGTERM during a game: no entry, files whole ---
start_at_main_window
click "$TAB_X" "${TAB_Y[4]}"
for s in 1 2; do click "${SOUND_X[$s]}" "$SOUND_Y"; done
click "${POSITION_X[1]}" "$POSITION_Y"
park_mouse
wait_for 5 grep -q "Pozycja=4096" "$PROGRAM/Data/data.ini" || fail "the Helicopter settings were not stored"
main=$(region_hash "${CENTRE[@]}")
click "${START[@]}"
wait_for 10 region_is_not "$main" "${CENTRE[@]}" || fail "Start showed no game"
kill -TERM "$APP_PID"
ends_with_status "SIGTERM during a game"
file_size_is "$PROGRAM/prgst2.stt" 20 || fail "prgst2.stt changed by a game cut short"
[ "$(tr -d '\r' <"$PROGRAM/Data/data.ini" | grep -c '^\[')" = 2 ] && grep -q "Gloski=48" "$PROGRAM/Data/data.ini" ||
  fail "data.ini is not whole after SIGTERM"
index_is_whole || fail "record.xtr is not whole after SIGTERM in a game"
pass "SIGTERM during a game ends with 0 and leaves the files whole"

# --- SIGINT at the main window ---
start_at_main_window
kill -INT "$APP_PID"
ends_with_status "SIGINT at the main window"
pass "SIGINT at the main window ends with 0"
stop_x
rm -rf "$PROGRAM"
echo "e2e recordings ${WIDTH}x$HEIGHT: all passed"
