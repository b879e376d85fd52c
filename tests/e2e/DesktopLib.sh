# Shared by the desktop tests: a private X server (with a window manager when
# asked), the program started from a copy of its directory, and waits for its
# windows. Source it after setting `work` (a fresh temporary folder) and
# `shots` (where screenshots go).

xvfb_pid=""
wm_pid=""
app_pid=""
display=""

desktop_cleanup() {
  [ -n "$app_pid" ] && kill -9 "$app_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}

fail() {
  echo "FAIL: $*" >&2
  [ -n "$display" ] && import -display ":$display" -window root "$shots/failure.png" 2>/dev/null || true
  [ -f "$work/app.log" ] && sed 's/^/program: /' "$work/app.log" >&2
  exit 1
}

xdo() { xdotool "$@" 2>/dev/null; }

# start_x <width>x<height>x<depth> [openbox]
start_x() {
  # -noreset: without it the server resets when its last client leaves, and a
  # program started just then (the next volume, the next pass) cannot connect.
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  display=$(tr -d '[:space:]' <"$work/display")
  SCREEN_WIDTH=${1%%x*}
  SCREEN_HEIGHT=${1#*x}
  SCREEN_HEIGHT=${SCREEN_HEIGHT%%x*}
  [ -n "$display" ] || fail "Xvfb did not start"
  export DISPLAY=":$display"
  export QT_QPA_PLATFORM=xcb
  if [ "${2:-}" = openbox ]; then
    openbox --sm-disable >"$work/wm.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
      sleep 0.1
    done
    fail "the window manager did not start"
  fi
}

# copy_program <program dir>: a private copy, so a run never touches the build's tables.
copy_program() {
  rm -rf "$work/program"
  cp -r "$1" "$work/program"
  program="$work/program/$(basename "$1")"
}

# start_program [arguments...]: runs the copy in the background, with the
# signals a desktop would leave it (a script's background job starts with
# SIGINT ignored, and the program keeps a signal it was told to ignore).
start_program() {
  env --default-signal=INT,HUP "$program" "$@" >"$work/app.log" 2>&1 &
  app_pid=$!
}

# wait_window <name pattern>: prints the id of a visible window whose name matches.
wait_window() {
  local pattern=$1 id=""
  for _ in $(seq 150); do
    id=$(xdo search --onlyvisible --name "$pattern" | tail -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# wait_main <caption>: the id of the main window (the window with that role),
# once the start-up windows before it have gone.
wait_main() {
  local id found="" role
  # A minute: a sanitizer build on a busy machine takes its time through the intro.
  for _ in $(seq 600); do
    found=""
    for id in $(xdo search --onlyvisible --pid "$app_pid"); do
      role=$(xprop -id "$id" WM_WINDOW_ROLE 2>/dev/null | sed -n 's/^WM_WINDOW_ROLE(STRING) = "\(.*\)"$/\1/p')
      case "$role" in
        Startup | IntroForm) found=""; break ;;
        MainForm) [ "$(xdo getwindowname "$id")" = "$1" ] && found=$id ;;
      esac
    done
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}

# wait_other_window <name pattern> <id>: a visible window with that name other than <id>.
wait_other_window() {
  local pattern=$1 not=$2 id
  for _ in $(seq 150); do
    for id in $(xdo search --onlyvisible --name "$pattern"); do
      [ "$id" != "$not" ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# window_geometry <id> <prefix>: sets <prefix>_X, _Y, _WIDTH, _HEIGHT (the client area on screen).
window_geometry() {
  eval "$(xdo getwindowgeometry --shell "$1" | sed "s/^/$2_/")"
}

# client_geometry <id> <prefix>: as window_geometry, to the pixel under a window
# manager (xdotool counts the frame in).
client_geometry() {
  local info
  info=$(xwininfo -id "$1")
  eval "$2_X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")"
  eval "$2_Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")"
  eval "$2_WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")"
  eval "$2_HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")"
}

# is_viewable <id>
is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }

# wait_closed <id>: waits until the window is no longer shown.
wait_closed() {
  for _ in $(seq 150); do is_viewable "$1" || return 0; sleep 0.1; done
  return 1
}

shot() { import -window root "$shots/$1.png"; }

# crop <shot> <w>x<h>+<x>+<y> <out>
crop() { convert "$shots/$1.png" -crop "$2" +repage "$3"; }

# start_level <caption> <first theme's caption> <new game key>: opens New Game with
# the key, chooses the first theme and waits until the theme form has closed.
start_level() {
  local caption=$1 theme_caption=$2 key=$3 main levels
  main=$(wait_main "$caption") || fail "the main window did not show"
  window_geometry "$main" MAIN
  sleep 0.3
  xdo windowactivate --sync "$main" || true
  xdo mousemove $((MAIN_X + 20)) $((MAIN_Y + MAIN_HEIGHT - 20))
  xdo click 1
  xdo key "$key"
  levels=$(wait_other_window "^${caption}\$" "$main") || fail "$key did not open the theme form"
  window_geometry "$levels" LEVELS
  # The first theme's click area: 201 x 119 at (33, 14) of the form on a 1024 x 768 screen,
  # its design place in twips elsewhere; its middle lies inside both.
  xdo mousemove $((LEVELS_X + 33 + 90)) $((LEVELS_Y + 14 + 60))
  sleep 0.2
  xdo click 1
  wait_window "^${theme_caption}\$" >/dev/null || fail "the caption did not name the theme"
  wait_closed "$levels" || fail "the theme form stayed open"
  MAIN_ID=$main
}

# focus_main: a click on the blue corner of the main window makes it the active
# window again (without a window manager nothing does once a form has closed).
focus_main() {
  xdo mousemove $((MAIN_X + 20)) $((MAIN_Y + MAIN_HEIGHT - 20))
  xdo click 1
}

# press_go: starts the level from the keyboard (Enter is GO).
press_go() {
  focus_main
  xdo key Return
}

# The field: 378 x 333 at (135, 8) of the client area, which lies under the menu bar
# and is 640 x 445 at 1x.
field_origin() {
  local scale=${1:-1}
  FIELD_X=$((MAIN_X + 135 * scale))
  FIELD_Y=$((MAIN_Y + MAIN_HEIGHT - 437 * scale))
}

# ---- Playing from the screen -------------------------------------------------
# The pair's letters are read off a screenshot: every tile is a 16 x 16 copy of
# one image of the program's tile strip, so a cell's pixels name its tile.

# load_tiles <program dir>
load_tiles() {
  declare -gA TILE=()
  local n hash
  for n in $(seq 1 37); do
    hash=$(convert "$1/Tiles.bmp" -crop "16x16+$((16 * (n - 1)))+0" +repage rgb:- | md5sum | cut -c1-32)
    TILE[$hash]=$n
  done
}

# cell_tile <shot> <row> <column>: the tile number in the cell (1-26: A-Z), 0 for none.
cell_tile() {
  local x=$((FIELD_X + 76 + 16 * ($3 - 1))) y=$((FIELD_Y + 12 + 16 * ($2 - 1))) hash
  hash=$(convert "$shots/$1.png" -crop "16x16+$x+$y" +repage rgb:- | md5sum | cut -c1-32)
  echo "${TILE[$hash]:-0}"
}

# find_pair: a fresh screenshot "pair"; sets PAIR_ROW, PAIR_LEFT and PAIR_RIGHT (tile
# numbers) for the pair that has just come in at columns 7 and 8; false when none.
find_pair() {
  local row left right
  shot pair
  for row in 1 2 3 4; do
    left=$(cell_tile pair "$row" 7)
    right=$(cell_tile pair "$row" 8)
    if [ "$left" != 0 ] && [ "$right" != 0 ]; then
      PAIR_ROW=$row PAIR_LEFT=$left PAIR_RIGHT=$right
      return 0
    fi
  done
  return 1
}

# drop_at <column of the left tile>: moves the pair there and drops it.
drop_at() {
  local moves=$((7 - $1)) key=Left i
  [ "$moves" -lt 0 ] && { key=Right; moves=$((-moves)); }
  for ((i = 0; i < moves; i++)); do xdo key "$key"; done
  xdo key space
}

# letter_number <letter>: A is 1.
letter_number() { printf '%d' "$(($(printf '%d' "'$1") - 64))"; }

# spell_word <word>: builds the word in column 2, one letter on another, so that
# the well reads it downwards or upwards (whichever letter comes first decides);
# every other pair goes to the right. True once the score has changed (the word
# was found and removed).
spell_word() {
  local word=$1 dumps=(13 11 9 5) dump=0 pairs=0 tries=0 step=0 wanted score_before first last
  local length=${#1} order=""
  client_origin
  score_before=$(score_shown)
  first=$(letter_number "${word:0:1}")
  last=$(letter_number "${word:$((length - 1)):1}")
  while [ "$step" -lt "$length" ] && [ "$pairs" -lt 150 ] && [ $((tries++)) -lt 600 ]; do
    find_pair || { sleep 0.1; continue; }
    pairs=$((pairs + 1))
    if [ -z "$order" ]; then
      if [ "$PAIR_LEFT" = "$last" ] || [ "$PAIR_RIGHT" = "$last" ]; then order=down; fi
      if [ "$PAIR_LEFT" = "$first" ] || [ "$PAIR_RIGHT" = "$first" ]; then order=up; fi
    fi
    wanted=0
    [ "$order" = down ] && wanted=$(letter_number "${word:$((length - 1 - step)):1}")
    [ "$order" = up ] && wanted=$(letter_number "${word:$step:1}")
    if [ "$PAIR_LEFT" = "$wanted" ]; then
      drop_at 2
      step=$((step + 1))
    elif [ "$PAIR_RIGHT" = "$wanted" ]; then
      drop_at 1
      step=$((step + 1))
    else
      drop_at "${dumps[$((dump++ % 4))]}"
    fi
    sleep 0.3
  done
  # The word is found when the next pair comes in.
  for _ in $(seq 40); do
    if [ "$(score_shown)" != "$score_before" ]; then
      echo "spelled $word with $pairs pairs"
      return 0
    fi
    sleep 0.2
  done
  echo "could not spell $word in $pairs pairs"
  return 1
}

# score_shown: a fingerprint of the score label's pixels.
score_shown() {
  convert "$(shot_now)" -crop "128x22+$((CLIENT_X + 143))+$((CLIENT_Y + 352))" +repage rgb:- | md5sum
}

# fill_up: drops every pair where it comes in until the game is over, closes the
# game-over screen and waits for the name form. The pointer stays in the middle
# of the screen, over whichever of the program's windows is in front.
fill_up() {
  local i
  xdo mousemove $((SCREEN_WIDTH / 2)) $((SCREEN_HEIGHT / 2))
  for i in $(seq 60); do
    xdo key space
    sleep 0.4
    xdo key Return
    sleep 0.2
    xdo search --onlyvisible --name "^Enter Your Name\$" >/dev/null && return 0
  done
  return 1
}

shot_now() { import -window root "$work/now.png"; echo "$work/now.png"; }

# client_origin: CLIENT_X, CLIENT_Y of the main window's client area below the menu bar (1x).
client_origin() {
  CLIENT_X=$MAIN_X
  CLIENT_Y=$((MAIN_Y + MAIN_HEIGHT - 445))
}
