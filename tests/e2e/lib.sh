# Shared by the on-screen tests: a private X server, the program started from a
# copy of its directory, windows found by the part they play (their X window
# role), geometry and screenshots. Source it after setting `shots`.

work=$(mktemp -d)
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
  wait 2>/dev/null || true
  [ -n "${KEEP_WORK:-}" ] && cp "$work"/app.log "$work"/xev.log "$shots"/ 2>/dev/null; rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -n "$display" ] && import -display ":$display" -window root "$shots/failure.png" 2>/dev/null || true
  exit 1
}

xdo() { xdotool "$@" 2>/dev/null; }

# A 1024 x 768 screen of its own.
start_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  display=$(tr -d '[:space:]' <"$work/display")
  [ -n "$display" ] || fail "Xvfb did not start"
  export DISPLAY=":$display"
  export QT_QPA_PLATFORM=xcb
}

# Starts the program from a copy of its directory, so the run never touches the build's tables.
start_program() {
  local program_dir=$1
  cp -r "$program_dir" "$work/Tavro"
  "$work/Tavro/$(basename "$program_dir")" >"$work/app.log" 2>&1 &
  app_pid=$!
  echo "$app_pid" >"$work/app.pid"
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
