# The harness of the screen tests: a private X server (with a window manager
# when a test asks for one), the program started from a copy of its directory,
# its windows found by the part they play (their X window role), geometry,
# screenshots, and playing from the screen. Source it first, then read the
# script's arguments with `arguments`.

# No dot anywhere in the path: the saved-game extension rule looks at the whole path.
work=$(mktemp -d "${TMPDIR:-/tmp}/tavro-e2e-XXXXXX")
shots=""
xvfb_pid=""
wm_pid=""
app_pid=""
xev_pid=""
display=""
program_copy=""
program=""
SCREEN_WIDTH=0
SCREEN_HEIGHT=0

# A test that starts more defines cleanup_more (ends it) and fail_more (prints
# what it said).
cleanup() {
  [ -n "$app_pid" ] && kill -9 "$app_pid" 2>/dev/null || true
  [ -n "$xev_pid" ] && kill "$xev_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  if declare -F cleanup_more >/dev/null; then cleanup_more; fi
  wait 2>/dev/null || true
  [ -n "${KEEP_WORK:-}" ] && [ -n "$shots" ] && cp "$work"/app.log "$work"/xev.log "$shots"/ 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -n "$display" ] && [ -n "$shots" ] && import -display ":$display" -window root "$shots/failure.png" 2>/dev/null || true
  [ -s "$work/app.log" ] && tail -n 40 "$work/app.log" | sed 's/^/program: /' >&2
  if declare -F fail_more >/dev/null; then fail_more >&2; fi
  exit 1
}

# arguments <name>... -- "$@": the script's arguments, in order, into variables
# of those names. A `shots` argument is the folder for screenshots, emptied here.
arguments() {
  local wanted=() i
  while [ "$1" != -- ]; do wanted+=("$1"); shift; done
  shift
  [ $# -eq ${#wanted[@]} ] || fail "$(basename "$0") takes ${#wanted[@]} arguments (${wanted[*]}), not $#"
  for i in "${!wanted[@]}"; do printf -v "${wanted[i]}" '%s' "${@:i + 1:1}"; done
  if [ -n "$shots" ]; then rm -rf "$shots"; mkdir -p "$shots"; fi
}

xdo() { xdotool "$@" 2>/dev/null; }

# ---- The X server -------------------------------------------------------------

# start_x [<width>x<height>x<depth>] [openbox]: a screen of its own, 1024 x 768
# unless asked, and a window manager when asked; sets SCREEN_WIDTH and SCREEN_HEIGHT.
start_x() {
  local screen=${1:-1024x768x24}
  # -noreset: without it the server resets when its last client leaves, and a
  # program started just then (the next volume, the next pass) cannot connect.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  display=$(tr -d '[:space:]' <"$work/display")
  [ -n "$display" ] || fail "Xvfb did not start"
  SCREEN_WIDTH=${screen%%x*}
  SCREEN_HEIGHT=${screen#*x}
  SCREEN_HEIGHT=${SCREEN_HEIGHT%%x*}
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

# ---- The program -------------------------------------------------------------

# copy_program <program dir>: a fresh private copy of the directory, so a run
# never touches the build's tables; sets `program_copy` (the copy) and
# `program` (its executable).
copy_program() {
  local name
  name=$(basename "$1")
  program_copy=$work/$name
  program=$program_copy/$name
  rm -rf "$program_copy"
  cp -r "$1" "$program_copy"
}

# start_program <program dir> [<argument>...]: runs the program in the
# background from its copy, made on the first start (a later start of the same
# program uses the same copy), with the signals a desktop would leave it (a
# script's background job starts with SIGINT ignored, and the program keeps a
# signal it was told to ignore).
start_program() {
  local name
  name=$(basename "$1")
  [ -d "$work/$name" ] || copy_program "$1"
  program_copy=$work/$name
  program=$program_copy/$name
  shift
  env --default-signal=INT,HUP "$program" "$@" >>"$work/app.log" 2>&1 &
  app_pid=$!
  echo "$app_pid" >"$work/app.pid"
}

# Ends the running program.
stop_program() {
  [ -n "$app_pid" ] || return 0
  kill "$app_pid" 2>/dev/null || true
  for _ in $(seq 20); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}

# ---- Windows -------------------------------------------------------------------
# The waits take their limit in tenths of a second.

# wait_window <name pattern> [<limit>]: prints the id of a visible window whose name matches.
wait_window() {
  local id
  for _ in $(seq "${2:-150}"); do
    id=$(xdo search --onlyvisible --name "$1" | tail -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

role_of() { xprop -id "$1" WM_WINDOW_ROLE 2>/dev/null | sed -n 's/^WM_WINDOW_ROLE(STRING) = "\(.*\)"$/\1/p'; }

# find_role <role>: the visible window of the program with the role; nothing when there is none.
find_role() {
  local id
  for id in $(xdo search --onlyvisible --pid "$app_pid"); do
    [ "$(role_of "$id")" = "$1" ] && { echo "$id"; return 0; }
  done
  return 1
}

# wait_role <role> [<limit>]: waits for a visible window with the role; prints its id.
wait_role() {
  local id
  for _ in $(seq "${2:-150}"); do
    id=$(find_role "$1") && { echo "$id"; return 0; }
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# is_viewable <id>
is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }

# wait_gone <id> [<limit>]: waits until the window is no longer viewable (at
# once for no window at all).
wait_gone() {
  [ -n "$1" ] || return 0
  for _ in $(seq "${2:-150}"); do
    is_viewable "$1" || return 0
    sleep 0.1
  done
  return 1
}

# window_geometry <id> <prefix>: sets <prefix>_X, _Y, _WIDTH, _HEIGHT, the
# window's client area on the screen, to the pixel under a window manager too
# (xdotool would count the frame in).
window_geometry() {
  local info
  info=$(xwininfo -id "$1" 2>/dev/null)
  eval "$2_X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")"
  eval "$2_Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")"
  eval "$2_WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")"
  eval "$2_HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")"
}

# wait_main <caption>: waits (a minute: a sanitizer build on a busy machine takes
# its time through the intro) for the main window with its caption, past the
# intro that shares the caption; sets `main` and MAIN_* (window_geometry).
wait_main() {
  main=$(wait_role MainForm 600) || fail "the main window did not show"
  wait_gone "$(find_role IntroForm)" || fail "the intro stayed open"
  [ "$(xdo getwindowname "$main")" = "$1" ] || fail "the main window's caption is not $1"
  window_geometry "$main" MAIN
  sleep 0.5
}

# point_at <id> [<x> <y>]: the pointer rests at (x, y) of the window, by default
# 20 pixels in from its bottom left corner. Keys go to the window under the
# pointer on a server without a window manager.
point_at() {
  window_geometry "$1" AT
  xdo mousemove $((AT_X + ${2:-20})) $((AT_Y + ${3:-AT_HEIGHT - 20}))
  sleep 0.2
}

# focus_main: a click on the blue corner of the main window makes it the active
# window again (without a window manager nothing does once a form has closed).
focus_main() {
  point_at "$main"
  xdo click 1
}

# press_go: starts the level from the keyboard (Enter is GO).
press_go() {
  focus_main
  xdo key Return
}

# check_centred <id> <name>: the window's middle is the screen's middle, to the
# pixel; sets WIN_* (window_geometry).
check_centred() {
  local id=$1 name=$2
  window_geometry "$id" WIN
  local dx=$((WIN_X + WIN_WIDTH / 2 - SCREEN_WIDTH / 2)) dy=$((WIN_Y + WIN_HEIGHT / 2 - SCREEN_HEIGHT / 2))
  echo "$name: ${WIN_WIDTH}x${WIN_HEIGHT} at ${WIN_X},${WIN_Y}"
  [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || fail "$name is not centred (off by $dx, $dy)"
}

# start_level <main caption> [<first theme's caption>] [<New Game key>]: from the
# title, New Game by its key (Ctrl+N unless given; again, while a busy machine
# is still settling the window), a click on the first theme, and its
# presentation played out, so the level waits for GO. Sets `main`, MAIN_* and
# `levels` (the theme form's window).
start_level() {
  local caption=$1 theme_caption=${2:-} key=${3:-ctrl+n} id
  wait_main "$caption"
  levels=""
  for _ in $(seq 4); do
    xdo windowactivate --sync "$main" || true
    focus_main
    xdo key "$key"
    for _ in $(seq 40); do
      for id in $(xdo search --onlyvisible --name "^$caption\$"); do [ "$id" != "$main" ] && levels=$id; done
      [ -n "$levels" ] && break 2
      sleep 0.1
    done
  done
  [ -n "$levels" ] || fail "$key did not open the theme form"
  shot theme-form
  # The first theme's click area: 201 x 119 at (33, 14) of the form at 1x, its
  # design place in twips at other scales; its middle lies inside at every scale.
  point_at "$levels" 133 74
  xdo click 1
  [ -z "$theme_caption" ] || wait_window "^$theme_caption\$" >/dev/null || fail "the caption did not name the theme"
  # The presentation holds the program; the form closes after it.
  wait_gone "$levels" || fail "the theme form stayed open"
  sleep 0.5
}

# field_origin [<scale>]: where the parts of the main window lie on the screen,
# from MAIN_*. The client area below the menu bar (640 x 445 at 1x) at CLIENT_X,
# CLIENT_Y; in it the field (378 x 333 at (135, 8)) at FIELD_X, FIELD_Y and the
# status panel (at (135, 344)) at PANEL_X, PANEL_Y.
field_origin() {
  local scale=${1:-1}
  CLIENT_X=$MAIN_X
  CLIENT_Y=$((MAIN_Y + MAIN_HEIGHT - 445 * scale))
  FIELD_X=$((CLIENT_X + 135 * scale))
  FIELD_Y=$((CLIENT_Y + 8 * scale))
  PANEL_X=$FIELD_X
  PANEL_Y=$((CLIENT_Y + 344 * scale))
}

# ---- Screenshots -------------------------------------------------------------

# capture <file>: the whole screen. Without a window manager Xvfb leaves modal
# dialogs out of a capture of the root window, so each viewable top-level
# window is captured on its own and laid over it, bottom to top (xwd is quick;
# the pictures are converted afterwards). Under a window manager the root
# shows every window, and a frame captured on its own would show its window black.
capture() {
  local layers=() n=0 id info x y w h
  if [ -n "$wm_pid" ]; then
    import -window root "$1"
    return
  fi
  xwd -root -silent >"$work/root.xwd"
  for id in $(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }' | tac); do
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    grep -q 'IsViewable' <<<"$info" || continue
    x=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
    w=$(awk '/Width:/ { print $2 }' <<<"$info")
    h=$(awk '/Height:/ { print $2 }' <<<"$info")
    [ "$w" -gt 3 ] && [ "$h" -gt 3 ] || continue
    n=$((n + 1))
    xwd -id "$id" -silent >"$work/layer$n.xwd" 2>/dev/null || continue
    layers+=("xwd:$work/layer$n.xwd" -geometry "+$x+$y" -composite)
  done
  convert "xwd:$work/root.xwd" "${layers[@]}" "$1"
}

# shot <name>: a screenshot kept as <name>.png among the shots.
shot() { capture "$shots/$1.png"; }

# shot_now: a screenshot to look at at once; prints its file.
shot_now() { capture "$work/now.png"; echo "$work/now.png"; }

# crop <shot> <w>x<h>+<x>+<y> <out>
crop() { convert "$shots/$1.png" -crop "$2" +repage "$3"; }

# colours_in <shot> <w>x<h>+<x>+<y>: the number of colours in the rectangle.
colours_in() { convert "$shots/$1.png" -crop "$2" +repage -format '%k' info:; }

# same_in <shot> <other shot> <w>x<h>+<x>+<y>: true when the rectangle is the same in both.
same_in() {
  crop "$1" "$3" "$work/a.png"
  crop "$2" "$3" "$work/b.png"
  [ "$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1)" = "0" ]
}

# ---- The order of windows -------------------------------------------------------

# watch_windows [hold-first]: records, from now on, every top-level window's
# mapping and unmapping in order, each line stamped with the moment it arrived.
# With "hold-first", the program is stopped (SIGSTOP) the moment its first
# window is mapped, so that a window that shows only briefly can be looked at;
# SIGCONT lets it go on.
watch_windows() {
  local hold=${1:-} last=""
  stdbuf -oL xev -root -event substructure 2>/dev/null |
    while IFS= read -r line; do
      printf '%s %s\n' "${EPOCHREALTIME/./}" "$line"
      if [ "$hold" = "hold-first" ] && [[ $last == MapNotify* ]] && [ -s "$work/app.pid" ] &&
        [[ $line =~ window\ (0x[0-9a-f]+) ]]; then
        # The window's role is read at once: on a busy machine the program may have
        # gone on to its next window before the stop reached it.
        kill -STOP "$(cat "$work/app.pid")" 2>/dev/null &&
          xprop -id "${BASH_REMATCH[1]}" WM_WINDOW_ROLE >"$work/held_role" 2>/dev/null
        echo $((BASH_REMATCH[1])) >"$work/held"
        hold=""
      fi
      last=$line
    done >"$work/xev.log" &
  xev_pid=$!
  sleep 0.3
}

# wait_held: waits until the program has been stopped at its first window;
# prints that window's id and sets HELD_ROLE to its role as it was mapped.
wait_held() {
  for _ in $(seq 300); do
    if [ -s "$work/held" ]; then
      HELD_ROLE=$(sed -n 's/^WM_WINDOW_ROLE(STRING) = "\(.*\)"$/\1/p' "$work/held_role" 2>/dev/null)
      cat "$work/held"
      return 0
    fi
    sleep 0.05
  done
  return 1
}

# timed_window_events: "<microseconds> map <id>" and "<microseconds> unmap <id>"
# lines (ids in decimal), in order.
timed_window_events() {
  awk '$2 ~ /^(MapNotify|UnmapNotify)$/ { kind = ($2 == "MapNotify") ? "map" : "unmap"; stamp = $1; next }
       kind != "" && /window 0x/ { match($0, /window 0x[0-9a-f]+/); print stamp, kind, substr($0, RSTART + 7, RLENGTH - 7); kind = "" }' \
    "$work/xev.log" | while read -r stamp kind id; do echo "$stamp $kind $((id))"; done
}
window_events() { timed_window_events | cut -d' ' -f2-; }

# event_index <event>: its line number in window_events; fails when it did not happen.
event_index() {
  local events
  events=$(window_events)
  awk -v wanted="$1" '$0 == wanted { print NR; found = 1; exit } END { exit !found }' <<<"$events"
}

# event_ms <event>: when it happened, in milliseconds; fails when it did not happen.
event_ms() {
  local events
  events=$(timed_window_events)
  awk -v wanted="$1" '{ stamp = $1; $1 = "" } substr($0, 2) == wanted { print substr(stamp, 1, length(stamp) - 3); found = 1; exit }
                      END { exit !found }' <<<"$events"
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
  field_origin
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
# game-over screen and waits for the running program's name form; sets NAME_FORM.
# The pointer stays in the middle of the screen, over whichever of the program's
# windows is in front.
fill_up() {
  xdo mousemove $((SCREEN_WIDTH / 2)) $((SCREEN_HEIGHT / 2))
  for _ in $(seq 80); do
    xdo key space
    sleep 0.4
    xdo key Return
    # A busy machine may take a while to show the form; a space typed into it
    # and the next Return would name the entry and close it.
    for _ in 1 2 3 4 5; do
      sleep 0.2
      NAME_FORM=$(xdo search --all --onlyvisible --pid "$app_pid" --name "^Enter Your Name\$" | tail -1 || true)
      [ -n "$NAME_FORM" ] && return 0
    done
  done
  return 1
}
