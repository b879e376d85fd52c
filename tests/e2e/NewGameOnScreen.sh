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

# Waits until a visible window's name matches; prints its id.
wait_window() {
  local pattern=$1 id=""
  for _ in $(seq 100); do
    id=$(xdo search --onlyvisible --name "$pattern" | tail -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

geometry() { xdo getwindowgeometry --shell "$1"; }

main=$(wait_role MainForm 300) || fail "the main window did not show"
[ "$(xdo getwindowname "$main")" = "$caption" ] || fail "the main window's caption is not $caption"
wait_gone "$(find_role IntroForm)" || fail "the intro stayed open"
eval "$(geometry "$main" | sed 's/^/MAIN_/')"
sleep 0.5

# Keys go to the window under the pointer on a server without a window manager.
xdo mousemove $((MAIN_X + 20)) $((MAIN_Y + MAIN_HEIGHT - 20))
xdo click 1
xdo key ctrl+n

levels=""
for _ in $(seq 100); do
  for id in $(xdo search --onlyvisible --name "^${caption}\$"); do
    [ "$id" != "$main" ] && levels=$id
  done
  [ -n "$levels" ] && break
  sleep 0.1
done
[ -n "$levels" ] || fail "New Game did not open the theme form"
eval "$(geometry "$levels" | sed 's/^/LEVELS_/')"
import -window root "$shots/theme-form.png"

# The first theme's click area: 201 x 119 at (33, 14) on a 1024 x 768 screen.
xdo mousemove $((LEVELS_X + 33 + 100)) $((LEVELS_Y + 14 + 60))
sleep 0.2
xdo click 1
wait_window "^${theme_caption}\$" >/dev/null || fail "the caption did not name the theme"

# The theme presentation holds the program; the form closes after it.
for _ in $(seq 150); do
  xwininfo -id "$levels" 2>/dev/null | grep -q 'IsViewable' || break
  sleep 0.1
done
xwininfo -id "$levels" 2>/dev/null | grep -q 'IsViewable' && fail "the theme form stayed open"
sleep 0.5
import -window root "$shots/level-set-up.png"

xdo mousemove $((MAIN_X + 20)) $((MAIN_Y + MAIN_HEIGHT - 20))
xdo key Return
sleep 1.5
import -window root "$shots/playing.png"

# The field: 378 x 333 at (135, 8) of the client area, which lies under the menu bar.
eval "$(geometry "$main" | sed 's/^/MAIN_/')"
menu=$((MAIN_HEIGHT - 445))
field_x=$((MAIN_X + 135))
field_y=$((MAIN_Y + menu + 8))
colours=$(convert "$shots/playing.png" -crop "378x333+${field_x}+${field_y}" +repage -format '%k' info:)
echo "field at ${field_x},${field_y}: $colours colours"
[ "$colours" -gt 1 ] || fail "the field is one flat colour"

# The falling pair: tiles in the top rows of the well, not the grey of the field.
pair=$(convert "$shots/playing.png" -crop "64x160+$((field_x + 156))+$((field_y + 12))" +repage -format '%k' info:)
echo "pair area: $pair colours"
[ "$pair" -gt 2 ] || fail "no falling pair is drawn"

kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
echo "PASS"
