# Shared by the on-screen tests: a private X server, the program started from a
# copy of its directory, windows found by the part they play (their X window
# role), geometry and screenshots. Source it after setting `shots`.

# No dot anywhere in the path: the saved-game extension rule looks at the whole path.
work=$(mktemp -d "${TMPDIR:-/tmp}/tavro-e2e-XXXXXX")
mkdir -p "$shots"
xvfb_pid=""
app_pid=""
xev_pid=""
display=""

cleanup() {
  [ -n "$app_pid" ] && kill -CONT "$app_pid" 2>/dev/null || true
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xev_pid" ] && kill "$xev_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  if declare -F cleanup_more >/dev/null; then cleanup_more; fi
  wait 2>/dev/null || true
  [ -n "${KEEP_WORK:-}" ] && cp "$work"/app.log "$work"/xev.log "$shots"/ 2>/dev/null; rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -n "$display" ] && import -display ":$display" -window root "$shots/failure.png" 2>/dev/null || true
  [ -s "$work/app.log" ] && { echo "--- the program said:"; tail -20 "$work/app.log"; } >&2
  if declare -F fail_more >/dev/null; then fail_more >&2; fi
  exit 1
}

xdo() { xdotool "$@" 2>/dev/null; }

# A 1024 x 768 screen of its own.
start_display() {
  # -noreset: without it the server resets when its last client leaves, and a
  # program started just then (the next volume, the next pass) cannot connect.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  display=$(tr -d '[:space:]' <"$work/display")
  [ -n "$display" ] || fail "Xvfb did not start"
  export DISPLAY=":$display"
  export QT_QPA_PLATFORM=xcb
}

# Starts the program from a copy of its directory, so the run never touches the
# build's tables; a later start of the same program uses the same copy, which
# `program_copy` names.
start_program() {
  local name
  name=$(basename "$1")
  program_copy="$work/$name"
  [ -d "$program_copy" ] || cp -r "$1" "$program_copy"
  "$program_copy/$name" >>"$work/app.log" 2>&1 &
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

# Waits until a visible window's name matches the pattern; prints its id.
wait_window() {
  local id
  for _ in $(seq "${2:-100}"); do
    id=$(xdo search --onlyvisible --name "$1" | tail -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

role_of() { xprop -id "$1" WM_WINDOW_ROLE 2>/dev/null | sed -n 's/^WM_WINDOW_ROLE(STRING) = "\(.*\)"$/\1/p'; }

# The visible window of the program with the role; nothing when there is none.
find_role() {
  local id
  for id in $(xdo search --onlyvisible --pid "$app_pid"); do
    [ "$(role_of "$id")" = "$1" ] && { echo "$id"; return 0; }
  done
  return 1
}

# Waits (up to $2 tenths of a second, default 150) for a visible window with the role.
wait_role() {
  local id
  for _ in $(seq "${2:-150}"); do
    id=$(find_role "$1") && { echo "$id"; return 0; }
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Waits for the main window with its caption, past the intro that shares the
# caption; sets `main`.
wait_main() {
  main=$(wait_role MainForm 600) || fail "the main window did not show"
  [ "$(xdo getwindowname "$main")" = "$1" ] || fail "the main window's caption is not $1"
  wait_gone "$(find_role IntroForm)" || fail "the intro stayed open"
  sleep 0.5
}

# Waits until the window is no longer viewable (at once for no window at all).
wait_gone() {
  [ -n "$1" ] || return 0
  for _ in $(seq "${2:-150}"); do
    xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
    sleep 0.1
  done
  return 1
}

# Sets <PREFIX>_X, _Y, _WIDTH, _HEIGHT of a window.
geometry_of() { eval "$(xdo getwindowgeometry --shell "$1" | sed "s/^/$2_/")"; }

# Keys go to the window under the pointer on a server without a window manager:
# the pointer rests at ($2, $3) of the window, by default 20 pixels in from its
# bottom left corner.
point_at() {
  geometry_of "$1" AT
  xdo mousemove $((AT_X + ${2:-20})) $((AT_Y + ${3:-AT_HEIGHT - 20}))
  sleep 0.2
}

# From the title: New Game by its key (again, while a busy machine is still
# settling the window), a click on the first theme, and its presentation played
# out, so the level waits for GO. Sets `levels` to the theme form's window.
# Usage: start_first_theme <main window> <main caption> [<first theme's caption>]
start_first_theme() {
  local id
  levels=""
  for _ in $(seq 4); do
    point_at "$1"
    xdo click 1
    xdo key ctrl+n
    for _ in $(seq 40); do
      for id in $(xdo search --onlyvisible --name "^$2\$"); do [ "$id" != "$1" ] && levels=$id; done
      [ -n "$levels" ] && break 2
      sleep 0.1
    done
  done
  [ -n "$levels" ] || fail "New Game did not open the theme form"
  import -window root "$shots/theme-form.png"
  # The first theme's click area: 201 x 119 at (33, 14).
  point_at "$levels" 133 74
  xdo click 1
  [ -z "${3:-}" ] || wait_window "^$3\$" >/dev/null || fail "the caption did not name the theme"
  # The presentation holds the program; the form closes after it.
  wait_gone "$levels" || fail "the theme form stayed open"
  sleep 0.5
}

# Where the field (378 x 333 at (135, 8) of the client area, which lies under the
# menu bar) and the status panel (at (135, 344)) are on the screen: sets
# field_x, field_y, panel_x and panel_y.
field_geometry() {
  geometry_of "$1" FIELD_OF
  local menu=$((FIELD_OF_HEIGHT - 445))
  field_x=$((FIELD_OF_X + 135))
  field_y=$((FIELD_OF_Y + menu + 8))
  panel_x=$field_x
  panel_y=$((FIELD_OF_Y + menu + 344))
}

# The window's middle is the screen's middle, to the pixel.
check_centred() {
  local id=$1 name=$2
  geometry_of "$id" WIN
  local dx=$((WIN_X + WIN_WIDTH / 2 - 512)) dy=$((WIN_Y + WIN_HEIGHT / 2 - 384))
  echo "$name: ${WIN_WIDTH}x${WIN_HEIGHT} at ${WIN_X},${WIN_Y}"
  [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || fail "$name is not centred (off by $dx, $dy)"
}

# A screenshot of the whole screen. Xvfb leaves modal dialogs out of a capture of
# the root window, so each viewable top-level window is captured on its own and
# laid over it, bottom to top (xwd is quick; the pictures are converted afterwards).
shot() {
  local layers=() n=0 id info
  xwd -root -silent >"$work/root.xwd"
  for id in $(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }' | tac); do
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    grep -q 'IsViewable' <<<"$info" || continue
    local x y w h
    x=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
    w=$(awk '/Width:/ { print $2 }' <<<"$info")
    h=$(awk '/Height:/ { print $2 }' <<<"$info")
    [ "$w" -gt 3 ] && [ "$h" -gt 3 ] || continue
    n=$((n + 1))
    xwd -id "$id" -silent >"$work/layer$n.xwd" 2>/dev/null || continue
    layers+=("xwd:$work/layer$n.xwd" -geometry "+$x+$y" -composite)
  done
  convert "xwd:$work/root.xwd" "${layers[@]}" "$shots/$1.png"
}

# Records, from now on, every top-level window's mapping and unmapping in order,
# each line stamped with the moment it arrived. With "hold-first", the program is
# stopped (SIGSTOP) the moment its first window is mapped, so that a window that
# shows only briefly can be looked at; hold_released lets it go on.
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
# Waits until the program has been stopped at its first window; prints that
# window's id and sets HELD_ROLE to its role as it was mapped.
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
# "<microseconds> map <id>" and "<microseconds> unmap <id>" lines (ids in decimal), in order.
timed_window_events() {
  awk '$2 ~ /^(MapNotify|UnmapNotify)$/ { kind = ($2 == "MapNotify") ? "map" : "unmap"; stamp = $1; next }
       kind != "" && /window 0x/ { match($0, /window 0x[0-9a-f]+/); print stamp, kind, substr($0, RSTART + 7, RLENGTH - 7); kind = "" }' \
    "$work/xev.log" | while read -r stamp kind id; do echo "$stamp $kind $((id))"; done
}
window_events() { timed_window_events | cut -d' ' -f2-; }
# The line number of an event in window_events; fails when it did not happen.
event_index() {
  local events
  events=$(window_events)
  awk -v wanted="$1" '$0 == wanted { print NR; found = 1; exit } END { exit !found }' <<<"$events"
}
# When an event happened, in milliseconds; fails when it did not happen.
event_ms() {
  local events
  events=$(timed_window_events)
  awk -v wanted="$1" '{ stamp = $1; $1 = "" } substr($0, 2) == wanted { print substr(stamp, 1, length(stamp) - 3); found = 1; exit }
                      END { exit !found }' <<<"$events"
}

# The number of colours in a rectangle of a screenshot.
colours_in() { convert "$shots/$1.png" -crop "$2" +repage -format '%k' info:; }
# True when the rectangle is the same in two screenshots.
same_in() {
  convert "$shots/$1.png" -crop "$3" +repage "$work/a.png"
  convert "$shots/$2.png" -crop "$3" +repage "$work/b.png"
  [ "$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1)" = "0" ]
}
