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
work=$(mktemp -d)
mkdir -p "$shots"
xvfb_pid=""
app_pid=""

cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  import -display ":$display" -window root "$shots/failure.png" 2>/dev/null || true
  exit 1
}

cp -r "$program_dir" "$work/$program"
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/Tavro"
printf '[General]\nShowNextPair=true\nShowLandingSpot=true\n' >"$XDG_CONFIG_HOME/Tavro/$program.ini"
game_dat=$(md5sum <"$work/$program/game.dat")

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=$(tr -d '[:space:]' <"$work/display")
[ -n "$display" ] || fail "Xvfb did not start"
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb

"$work/$program/$program" >"$work/app.log" 2>&1 &
app_pid=$!

xdo() { xdotool "$@" 2>/dev/null; }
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
# Waits for the main window itself (the intro before it has the same caption); prints its id.
wait_main() {
  local id
  for _ in $(seq 200); do
    for id in $(xdo search --onlyvisible --name "$1" || true); do
      xprop -id "$id" WM_WINDOW_ROLE 2>/dev/null | grep -q '"MainForm"' && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

main=$(wait_main "^${caption}\$") || fail "the main window did not show"
eval "$(geometry "$main" | sed 's/^/MAIN_/')"
sleep 0.5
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
xdo mousemove $((LEVELS_X + 33 + 100)) $((LEVELS_Y + 14 + 60))
sleep 0.2
xdo click 1
wait_window "^${theme_caption}\$" >/dev/null || fail "the caption did not name the theme"
for _ in $(seq 150); do
  xwininfo -id "$levels" 2>/dev/null | grep -q 'IsViewable' || break
  sleep 0.1
done
sleep 0.5
import -window root "$shots/aids-waiting.png"

xdo mousemove $((MAIN_X + 20)) $((MAIN_Y + MAIN_HEIGHT - 20))
xdo key Return
sleep 1.2
import -window root "$shots/aids-playing.png"

# The field: 378 x 333 at (135, 8) of the client area, under the menu bar; the
# status panel at (135, 344).
eval "$(geometry "$main" | sed 's/^/MAIN_/')"
menu=$((MAIN_HEIGHT - 445))
field_x=$((MAIN_X + 135))
field_y=$((MAIN_Y + menu + 8))
panel_x=$((MAIN_X + 135))
panel_y=$((MAIN_Y + menu + 344))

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
[ "$(md5sum <"$work/$program/game.dat")" = "$game_dat" ] || fail "game.dat changed"
echo "PASS"
