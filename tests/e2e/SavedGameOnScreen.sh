#!/usr/bin/env bash
# Saves a game with Ctrl+S at the start of level 1 in one run of the real
# program, loads it with Ctrl+L in a second run and checks that the level waits
# for GO under the theme's caption; then the other volume's program refuses the
# file. All on a private X server, driven by keys and clicks.
# Usage: SavedGameOnScreen.sh <program dir> <other program dir> <shot dir> <main caption>
#        <first theme's caption> <other program's caption>
set -euo pipefail

program_dir=$1
other_dir=$2
shots=$3
caption=$4
theme_caption=$5
other_caption=$6
# No dot anywhere in the path: the extension rule looks at the whole path.
work=$(mktemp -d "${TMPDIR:-/tmp}/tavro-saved-XXXXXX")
mkdir -p "$shots" "$work/games"
xvfb_pid=""
app_pid=""

stop_app() {
  # The program may hold SIGTERM while its sound system runs.
  [ -n "$app_pid" ] || return 0
  kill "$app_pid" 2>/dev/null || true
  for _ in $(seq 20); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}

cleanup() {
  stop_app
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

# Copies of the program directories, so the runs never touch the build's tables.
cp -r "$program_dir" "$work/Tavro"
cp -r "$other_dir" "$work/Other"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=$(tr -d '[:space:]' <"$work/display")
[ -n "$display" ] || fail "Xvfb did not start"
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb

xdo() { xdotool "$@" 2>/dev/null; }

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

# Waits until no visible window's name matches.
wait_gone() {
  for _ in $(seq 100); do
    [ -z "$(xdo search --onlyvisible --name "$1" || true)" ] && return 0
    sleep 0.1
  done
  return 1
}

# Keys go to the window under the pointer on a server without a window manager.
point_at() {
  eval "$(xdo getwindowgeometry --shell "$1" | sed 's/^/WIN_/')"
  xdo mousemove $((WIN_X + WIN_WIDTH / 2)) $((WIN_Y + WIN_HEIGHT - 20))
  sleep 0.2
}

# Starts a program and clicks into its main window; sets `main`.
start() {
  "$1" >"$work/app.log" 2>&1 &
  app_pid=$!
  main=$(wait_main "^$2\$") || fail "the main window did not show"
  sleep 0.5
  point_at "$main"
  xdo click 1
}

# Answers the file dialog named $1 with the path $2.
choose_file() {
  local dialog
  dialog=$(wait_window "^$1\$") || fail "no $1 dialog"
  eval "$(xdo getwindowgeometry --shell "$dialog" | sed 's/^/DLG_/')"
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
  import -window root "$shots/$2.png"
  xdo key Return
  wait_gone "^$1\$" || fail "the message \"$1\" stayed open"
}

# ---- First run: a new game of the first theme, saved while it waits for GO.
start "$work/Tavro/$(basename "$program_dir")" "$caption"
# A busy machine may still be settling the window when the first key comes:
# press again until the theme form shows.
levels=""
for _ in $(seq 4); do
  xdo key ctrl+n
  for _ in $(seq 40); do
    for id in $(xdo search --onlyvisible --name "^${caption}\$"); do
      [ "$id" != "$main" ] && levels=$id
    done
    [ -n "$levels" ] && break
    sleep 0.1
  done
  [ -n "$levels" ] && break
  point_at "$main"
done
[ -n "$levels" ] || fail "New Game did not open the theme form"
eval "$(xdo getwindowgeometry --shell "$levels" | sed 's/^/LEVELS_/')"
xdo mousemove $((LEVELS_X + 33 + 100)) $((LEVELS_Y + 14 + 60))
sleep 0.2
xdo click 1
wait_window "^${theme_caption}\$" >/dev/null || fail "the caption did not name the theme"
for _ in $(seq 150); do
  xwininfo -id "$levels" 2>/dev/null | grep -q 'IsViewable' || break
  sleep 0.1
done
sleep 0.5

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
stop_app

# ---- A later run: Load Game from the title puts the level back, waiting for GO.
start "$work/Tavro/$(basename "$program_dir")" "$caption"
xdo key ctrl+l
choose_file "Open" "$saved"
confirm "Game Loaded" loaded-message
wait_window "^${theme_caption}\$" >/dev/null || fail "the loaded game's caption"
sleep 0.5
import -window root "$shots/loaded.png"
eval "$(xdo getwindowgeometry --shell "$main" | sed 's/^/MAIN_/')"
menu=$((MAIN_HEIGHT - 445))
field_x=$((MAIN_X + 135))
field_y=$((MAIN_Y + menu + 8))
colours=$(convert "$shots/loaded.png" -crop "378x333+${field_x}+${field_y}" +repage -format '%k' info:)
echo "loaded field: $colours colours"
[ "$colours" -gt 1 ] || fail "the loaded level's field is not drawn"
# The GO button in the middle of the field: its green.
green=$(convert "$shots/loaded.png" -crop "20x20+$((field_x + 178))+$((field_y + 134))" +repage \
  -format '%[fx:mean.g - mean.r]' info:)
echo "GO button: green over red $green"
awk "BEGIN { exit !($green > 0.15) }" || fail "no GO button on the loaded level"
stop_app

# ---- The other volume refuses the file and stays at its title.
start "$work/Other/$(basename "$other_dir")" "$other_caption"
xdo key ctrl+l
choose_file "Open" "$saved"
confirm "File Error" other-volume
[ "$(xdo getwindowname "$main")" = "$other_caption" ] || fail "the other volume changed its caption"
stop_app
echo "PASS"
