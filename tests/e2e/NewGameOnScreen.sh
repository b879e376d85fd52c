#!/usr/bin/env bash
# Starts the real program on a private X server, opens New Game from the
# keyboard, clicks the first theme, starts the level with Enter and checks on a
# screenshot that the field is drawn.
# Usage: NewGameOnScreen.sh <program dir> <shot dir> <main caption> <first theme's caption>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
arguments program_dir shots caption theme_caption -- "$@"
start_x
start_program "$program_dir"

start_level "$caption" "$theme_caption"
shot level-set-up

point_at "$main"
xdo key Return
sleep 1.5
shot playing

field_origin
colours=$(colours_in playing "378x333+$FIELD_X+$FIELD_Y")
echo "field at $FIELD_X,$FIELD_Y: $colours colours"
[ "$colours" -gt 1 ] || fail "the field is one flat colour"

# The falling pair: tiles in the top rows of the well, not the grey of the field.
pair=$(colours_in playing "64x160+$((FIELD_X + 156))+$((FIELD_Y + 12))")
echo "pair area: $pair colours"
[ "$pair" -gt 2 ] || fail "no falling pair is drawn"

kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
echo "PASS"
