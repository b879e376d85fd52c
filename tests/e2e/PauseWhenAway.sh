#!/usr/bin/env bash
# Play pauses while the player is in another program: under a window manager,
# another window is activated during play and the pair stays where it is and
# the word points stop counting down, until the game's window is active again.
# The game's own dialog (the cheat-code box, which leaves play running) is not
# "away": play goes on behind it.
# Usage: PauseWhenAway.sh <program dir> <shot dir> <main caption> <first theme's caption>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
arguments program_dir shots caption theme_caption -- "$@"
other_pid=""
cleanup_more() { [ -n "$other_pid" ] && kill "$other_pid" 2>/dev/null || true; }

start_x 1024x768x24 openbox
start_program "$program_dir"
start_level "$caption" "$theme_caption" F2
press_go
sleep 1
# The crops must hit the field and the word points to the pixel.
window_geometry "$main" MAIN
field_origin

# play_print <shot>: the field and the word points, as one fingerprint.
play_print() {
  shot "$1"
  {
    convert "$shots/$1.png" -crop "378x333+$FIELD_X+$FIELD_Y" +repage rgb:-
    convert "$shots/$1.png" -crop "113x22+$((CLIENT_X + 391))+$((CLIENT_Y + 400))" +repage rgb:-
  } | md5sum
}

# Another program's window takes the focus.
xmessage -geometry +10+10 "Another program" &
other_pid=$!
other=$(wait_window "^xmessage\$") || fail "the other window did not show"
xdo windowactivate --sync "$other"
sleep 0.6
away1=$(play_print away-1)
sleep 2.5
away2=$(play_print away-2)
[ "$away1" = "$away2" ] || fail "play went on while the player was in another program"
echo "away: the pair and the word points held for 2.5 s"

xdo windowactivate --sync "$main"
sleep 2.5
back=$(play_print back)
[ "$back" != "$away2" ] || fail "play did not go on when the game was active again"
echo "back: play went on"

# The game's own dialog: play goes on behind it.
xdo key alt+c
sleep 0.3
xdo key Return
box=$(wait_window "^TAVRO\$") || fail "the cheat-code box did not open"
sleep 0.3
dialog1=$(play_print own-dialog-1)
sleep 2.5
dialog2=$(play_print own-dialog-2)
[ "$dialog1" != "$dialog2" ] || fail "play stopped behind the game's own dialog"
echo "own dialog: play went on behind it"
xdo windowactivate --sync "$box" && xdo key Escape
echo "PASS"
