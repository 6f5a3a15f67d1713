#!/usr/bin/env bash
# The four games from the main window, as a therapist and a child use them, on a screen of
# the given size: on each game's tab a level, sounds and positions chosen on the option
# buttons, Start, Esc in the game, Esc in the summary, and one 44-byte entry with the
# game's id and those settings appended to prgst2.stt; after a restart every tab shows
# what was chosen; Start with no sound chosen shows the message and starts nothing.
# Usage: games.sh PROGRAM_DIR WIDTH HEIGHT
here=$(dirname "$0")
source "$here/lib.sh"
WIDTH=$2 HEIGHT=$3
on_screen "$1" "$WIDTH" "$HEIGHT"
start_at_main_window
STATS=$PROGRAM/prgst2.stt
INI=$PROGRAM/Data/data.ini

# tab, settings section, game id, level, sound buttons, position buttons, and the bits
# they give (sounds s 0x10, z 0x20; positions initial 0x1000, final 0x4000). Each game
# starts from the defaults: level 2, no sound, no position.
GAMES=(
  "1 Podpisywanie 1 1 1,2 1   48 4096"
  "2 Domino       4 3 1,2 1,3 48 20480"
  "3 Niepasujacy  2 2 1   1   16 4096"
  "4 Helikopter   1 3 1,2 1   48 4096"
)

# ini_value SECTION KEY: the key's value in data.ini.
ini_value() {
  tr -d '\r' <"$INI" 2>/dev/null | awk -v s="[$1]" -v k="$2" '$0 == s { in_s = 1; next } /^\[/ { in_s = 0 } in_s && index($0, k "=") == 1 { print substr($0, length(k) + 2) }'
}
settings_are() { [ "$(ini_value "$1" Poziom),$(ini_value "$1" Gloski),$(ini_value "$1" Pozycja)" = "$2,$3,$4" ]; }

# stable_hash X Y W H: the region's digest once two looks in a row agree.
stable_hash() {
  local a b
  a=$(region_hash "$@")
  for _ in $(seq 50); do
    sleep 0.1
    b=$(region_hash "$@")
    [ "$a" = "$b" ] && { echo "$a"; return 0; }
    a=$b
  done
  fail "the screen did not settle"
}

# select_tab TAB: a click in its band; the strip changes unless it was selected. Every
# start shows tab 1 first: the program keeps no tab of its own.
CURRENT_TAB=1
select_tab() {
  local before
  before=$(region_hash "${STRIP[@]}")
  click "$TAB_X" "${TAB_Y[$1]}"
  park_mouse
  if [ "$1" != "$CURRENT_TAB" ]; then
    wait_for 5 region_is_not "$before" "${STRIP[@]}" || fail "tab $1 was not selected"
  fi
  CURRENT_TAB=$1
}

declare -A PANEL_SHOWN
size=20
for game in "${GAMES[@]}"; do
  read -r tab section id level sounds positions sound_bits position_bits <<<"$game"
  select_tab "$tab"
  click "${LEVEL_X[$level]}" "$LEVEL_Y"
  for s in ${sounds//,/ }; do click "${SOUND_X[$s]}" "$SOUND_Y"; done
  for p in ${positions//,/ }; do click "${POSITION_X[$p]}" "$POSITION_Y"; done
  park_mouse
  wait_for 5 settings_are "$section" "$level" "$sound_bits" "$position_bits" ||
    fail "$section: data.ini holds $(ini_value "$section" Poziom),$(ini_value "$section" Gloski),$(ini_value "$section" Pozycja)"
  PANEL_SHOWN[$tab]=$(stable_hash "${PANEL[@]}")
  main=$(region_hash "${CENTRE[@]}")

  click "${START[@]}"
  wait_for 10 region_is_not "$main" "${CENTRE[@]}" || fail "$section: Start showed no game"
  press_key Escape
  wait_for 10 file_size_is "$STATS" $((size + 44)) || fail "$section: no entry after Esc in the game"
  screenshot "e2e-summary-$section-${WIDTH}x$HEIGHT.png"
  press_key Escape
  park_mouse
  wait_for 10 region_is "$main" "${CENTRE[@]}" || fail "$section: Esc in the summary did not go back to the main window"

  at=$size
  size=$((size + 44))
  got="$(le "$STATS" "$at" 4) $(le "$STATS" $((at + 20)) 2) $(le "$STATS" $((at + 22)) 2) $(le "$STATS" $((at + 24)) 2)"
  [ "$got" = "$id $level $sound_bits $position_bits" ] || fail "$section: entry holds id, level, sounds, positions $got"
  pass "$section: played from the main window; entry $id $level $sound_bits $position_bits"
done
ends_with_key Escape "Esc on the main window"
file_size_is "$STATS" "$size" || fail "prgst2.stt is $(file_size "$STATS") bytes, not $size"

# --- the next start shows what was chosen ---
start_at_main_window
CURRENT_TAB=1
for game in "${GAMES[@]}"; do
  read -r tab section _ <<<"$game"
  select_tab "$tab"
  [ "$(stable_hash "${PANEL[@]}")" = "${PANEL_SHOWN[$tab]}" ] || fail "$section: the option buttons differ after a restart"
done
pass "after a restart each tab shows the chosen settings"

# --- no sound chosen: the message, and no game ---
read -r tab section _ _ sounds _ <<<"${GAMES[3]}"
for s in ${sounds//,/ }; do click "${SOUND_X[$s]}" "$SOUND_Y"; done
park_mouse
wait_for 5 settings_are "$section" 3 0 4096 || fail "$section: the sounds were not all taken off"
main=$(stable_hash "${CENTRE[@]}")
click "${START[@]}"
wait_for 10 region_is_not "$main" "${CENTRE[@]}" || fail "Start with no sound showed nothing"
screenshot "e2e-no-sound-${WIDTH}x$HEIGHT.png"
click "${MESSAGE_STOP[@]}"
park_mouse
wait_for 10 region_is "$main" "${CENTRE[@]}" || fail "the stop button did not close the message"
running "$APP_PID" || fail "the message's stop button ended the program"
file_size_is "$STATS" "$size" || fail "a game was played with no sound chosen"
pass "Start with no sound chosen shows the message and starts no game"
ends_with_key Escape "Esc on the main window"
pass "Esc on the main window ends the program with 0"
stop_x
rm -rf "$PROGRAM"
echo "e2e games ${WIDTH}x$HEIGHT: all passed"
