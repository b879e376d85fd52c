#!/usr/bin/env bash
# Starts the real program on a private X server with both play aids ticked in a
# private preferences folder, starts a level and compares the screen before and
# after GO: the landing marker must ring the two cells at the bottom of the well
# under the pair, and the status panel must show the next pair's tiles.
# Usage: PlayAidsOnScreen.sh <program dir> <shot dir> <main caption> <first theme's caption>
set -euo pipefail

program_dir=$1
shots=$2
caption=$3
theme_caption=$4
program=$(basename "$program_dir")
source "$(dirname "$0")/lib.sh"

export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/Tavro"
printf '[General]\nShowNextPair=true\nShowLandingSpot=true\n' >"$XDG_CONFIG_HOME/Tavro/$program.ini"
game_dat=$(md5sum <"$program_dir/game.dat")

start_display
start_program "$program_dir"
wait_main "$caption"
start_first_theme "$main" "$caption" "$theme_caption"
import -window root "$shots/aids-waiting.png"

point_at "$main"
xdo key Return
sleep 1.2
import -window root "$shots/aids-playing.png"

field_geometry "$main"

# Row 19, columns 6 to 9: only the background before GO; after it, the rings
# around the two cells the pair would drop to (columns 7 and 8).
floor="64x16+$((field_x + 76 + 5 * 16))+$((field_y + 12 + 18 * 16))"
convert "$shots/aids-waiting.png" -crop "$floor" +repage "$shots/floor-waiting.png"
convert "$shots/aids-playing.png" -crop "$floor" +repage "$shots/floor-playing.png"
marked=$(compare -metric AE "$shots/floor-waiting.png" "$shots/floor-playing.png" null: 2>&1 || true)
echo "landing marker: $marked pixels changed at the bottom of the well"
[ "${marked%% *}" -ge 150 ] || fail "no landing marker at the bottom of the well"
convert "$shots/floor-waiting.png" -crop 16x16+0+0 +repage "$work/column6-waiting.png"
convert "$shots/floor-playing.png" -crop 16x16+0+0 +repage "$work/column6-playing.png"
outside=$(compare -metric AE "$work/column6-waiting.png" "$work/column6-playing.png" null: 2>&1 || true)
[ "${outside%% *}" -eq 0 ] || fail "the marker strays into column 6 ($outside)"

# The next pair: two tiles under the "Next" caption, in the panel's free middle.
tiles="32x16+$((panel_x + 173))+$((panel_y + 59))"
convert "$shots/aids-waiting.png" -crop "$tiles" +repage "$shots/next-waiting.png"
convert "$shots/aids-playing.png" -crop "$tiles" +repage "$shots/next-playing.png"
shown=$(compare -metric AE "$shots/next-waiting.png" "$shots/next-playing.png" null: 2>&1 || true)
echo "next pair: $shown pixels changed in the panel"
[ "${shown%% *}" -ge 200 ] || fail "no next pair in the status panel"
convert "$shots/aids-playing.png" -crop "379x89+${panel_x}+${panel_y}" +repage "$shots/panel-playing.png"

kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
[ "$(md5sum <"$program_copy/game.dat")" = "$game_dat" ] || fail "game.dat changed"
echo "PASS"
