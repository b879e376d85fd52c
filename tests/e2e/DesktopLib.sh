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
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  display=$(tr -d '[:space:]' <"$work/display")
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
  main=$(wait_window "^${caption}\$") || fail "the main window did not show"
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
# (the client area is 463 high at 1x).
field_origin() {
  local scale=${1:-1}
  FIELD_X=$((MAIN_X + 135 * scale))
  FIELD_Y=$((MAIN_Y + MAIN_HEIGHT - 455 * scale))
}
