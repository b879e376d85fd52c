#!/usr/bin/env bash
# Starts the real program on a private X server, opens New Game from the
# keyboard, clicks the first theme, starts the level with Enter and checks on a
# screenshot that the field is drawn.
# Usage: NewGameOnScreen.sh <program dir> <shot dir> <main caption> <first theme's caption>
set -euo pipefail

program_dir=$1
shots=$2
caption=$3
theme_caption=$4
source "$(dirname "$0")/lib.sh"
start_display
start_program "$program_dir"

wait_main "$caption"
start_first_theme "$main" "$caption" "$theme_caption"
import -window root "$shots/level-set-up.png"

point_at "$main"
xdo key Return
sleep 1.5
import -window root "$shots/playing.png"

field_geometry "$main"
colours=$(convert "$shots/playing.png" -crop "378x333+${field_x}+${field_y}" +repage -format '%k' info:)
echo "field at ${field_x},${field_y}: $colours colours"
[ "$colours" -gt 1 ] || fail "the field is one flat colour"

# The falling pair: tiles in the top rows of the well, not the grey of the field.
pair=$(convert "$shots/playing.png" -crop "64x160+$((field_x + 156))+$((field_y + 12))" +repage -format '%k' info:)
echo "pair area: $pair colours"
[ "$pair" -gt 2 ] || fail "no falling pair is drawn"

kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
echo "PASS"
