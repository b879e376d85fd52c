#!/usr/bin/env bash
# Starts the real program on a private X server with both play aids ticked in a
# private preferences folder, starts a level and compares the screen before and
# after GO: the landing marker must ring the two cells at the bottom of the well
# under the pair, and the status panel must show the next pair's tiles.
# Usage: PlayAidsOnScreen.sh <program dir> <shot dir> <main caption> <first theme's caption>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
arguments program_dir shots caption theme_caption -- "$@"

export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/Tavro"
printf '[General]\nShowNextPair=true\nShowLandingSpot=true\n' >"$XDG_CONFIG_HOME/Tavro/$(basename "$program_dir").ini"
game_dat=$(md5sum <"$program_dir/game.dat")

start_x
start_program "$program_dir"
start_level "$caption" "$theme_caption"
shot aids-waiting

point_at "$main"
xdo key Return
sleep 1.2
shot aids-playing

field_origin

# Row 19, columns 6 to 9: only the background before GO; after it, the rings
# around the two cells the pair would drop to (columns 7 and 8).
floor="64x16+$((FIELD_X + 76 + 5 * 16))+$((FIELD_Y + 12 + 18 * 16))"
crop aids-waiting "$floor" "$shots/floor-waiting.png"
crop aids-playing "$floor" "$shots/floor-playing.png"
marked=$(compare -metric AE "$shots/floor-waiting.png" "$shots/floor-playing.png" null: 2>&1 || true)
echo "landing marker: $marked pixels changed at the bottom of the well"
[ "${marked%% *}" -ge 150 ] || fail "no landing marker at the bottom of the well"
convert "$shots/floor-waiting.png" -crop 16x16+0+0 +repage "$work/column6-waiting.png"
convert "$shots/floor-playing.png" -crop 16x16+0+0 +repage "$work/column6-playing.png"
outside=$(compare -metric AE "$work/column6-waiting.png" "$work/column6-playing.png" null: 2>&1 || true)
[ "${outside%% *}" -eq 0 ] || fail "the marker strays into column 6 ($outside)"

# The next pair: two tiles under the "Next" caption, in the panel's free middle.
tiles="32x16+$((PANEL_X + 173))+$((PANEL_Y + 59))"
crop aids-waiting "$tiles" "$shots/next-waiting.png"
crop aids-playing "$tiles" "$shots/next-playing.png"
shown=$(compare -metric AE "$shots/next-waiting.png" "$shots/next-playing.png" null: 2>&1 || true)
echo "next pair: $shown pixels changed in the panel"
[ "${shown%% *}" -ge 200 ] || fail "no next pair in the status panel"
crop aids-playing "379x89+$PANEL_X+$PANEL_Y" "$shots/panel-playing.png"

kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
[ "$(md5sum <"$program_copy/game.dat")" = "$game_dat" ] || fail "game.dat changed"
echo "PASS"
