#!/usr/bin/env bash
# Saves a game with Ctrl+S at the start of level 1 in one run of the real
# program, loads it with Ctrl+L in a second run and checks that the level waits
# for GO under the theme's caption; then the other volume's program refuses the
# file. All on a private X server, driven by keys and clicks.
# Usage: SavedGameOnScreen.sh <program dir> <other program dir> <shot dir> <main caption>
#        <first theme's caption> <other program's caption>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
arguments program_dir other_dir shots caption theme_caption other_caption -- "$@"
mkdir -p "$work/games"
start_x

# Starts a program and clicks into its main window; sets `main`.
start() {
  start_program "$1"
  wait_main "$2"
  point_at "$main"
  xdo click 1
}

# Answers the file dialog named $1 with the path $2.
choose_file() {
  local dialog
  dialog=$(wait_window "^$1\$") || fail "no $1 dialog"
  window_geometry "$dialog" DLG
  xdo mousemove $((DLG_X + DLG_WIDTH / 2)) $((DLG_Y + DLG_HEIGHT - 55))
  sleep 0.2
  xdo click 1
  xdo type --delay 20 "$2"
  xdo key Return
}

# Confirms the message box named $1.
confirm() {
  local box
  box=$(wait_window "^$1\$") || fail "no message \"$1\""
  point_at "$box"
  shot "$2"
  xdo key Return
  wait_gone "$box" || fail "the message \"$1\" stayed open"
}

# ---- First run: a new game of the first theme, saved while it waits for GO.
start "$program_dir" "$caption"
start_level "$caption" "$theme_caption"

point_at "$main"
xdo click 1
xdo key ctrl+s
choose_file "Save As" "$work/games/first"
confirm "Game Saved" saved
saved="$work/games/first.GAM"
[ -f "$saved" ] || fail "no file $saved"
head -1 "$saved" | grep -q '^"TAVRO Vol [12] -- Saved Game"'$'\r''$' || fail "the file's header: $(head -1 "$saved")"
grep -q "^\"${theme_caption}\""$'\r''$' "$saved" || fail "the file's caption"
[ "$(wc -l <"$saved")" -eq 10 ] || fail "the file has $(wc -l <"$saved") lines"
stop_program

# ---- A later run: Load Game from the title puts the level back, waiting for GO.
start "$program_dir" "$caption"
xdo key ctrl+l
choose_file "Open" "$saved"
confirm "Game Loaded" loaded-message
wait_window "^${theme_caption}\$" >/dev/null || fail "the loaded game's caption"
sleep 0.5
shot loaded
field_origin
colours=$(colours_in loaded "378x333+$FIELD_X+$FIELD_Y")
echo "loaded field: $colours colours"
[ "$colours" -gt 1 ] || fail "the loaded level's field is not drawn"
# The GO button in the middle of the field: its green.
green=$(convert "$shots/loaded.png" -crop "20x20+$((FIELD_X + 178))+$((FIELD_Y + 134))" +repage \
  -format '%[fx:mean.g - mean.r]' info:)
echo "GO button: green over red $green"
awk "BEGIN { exit !($green > 0.15) }" || fail "no GO button on the loaded level"
stop_program

# ---- The other volume refuses the file and stays at its title.
start "$other_dir" "$other_caption"
xdo key ctrl+l
choose_file "Open" "$saved"
confirm "File Error" other-volume
[ "$(xdo getwindowname "$main")" = "$other_caption" ] || fail "the other volume changed its caption"
stop_program
echo "PASS"
