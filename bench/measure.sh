#!/usr/bin/env bash
# What the running program costs the machine: CPU %, context switches per second
# (all its threads) and resident memory, on the title screen and in play at
# level 1 after GO, with the music on and off. Each figure is the median of the
# passes; each pass is a fresh program on a private X server, a game started by
# keys and one click on the first theme, as a player would.
#
# Usage: bench/measure.sh <program dir> [passes] [seconds]
#   <program dir>  build/Tavro or build/TavrovII (the program and its media)
#   passes         default 3;  seconds  per measured stretch, default 20
# Environment: TAVRO_BENCH_SHOTS=<dir> keeps a screenshot of each stretch.
#
# The machine should be otherwise idle: other work inflates the involuntary
# switches and delays the program's timers. The load average is printed.
set -euo pipefail

program_dir=$(cd "$1" && pwd)
passes=${2:-3}
seconds=${3:-20}
name=$(basename "$program_dir")
case "$name" in
  TavrovII) caption="TAVRO: Vol. II" ;;
  *) caption="TAVRO" ;;
esac
shots=${TAVRO_BENCH_SHOTS:-}
[ -n "$shots" ] && mkdir -p "$shots"

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
stop_all() {
  [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  app_pid=""
  xvfb_pid=""
}
trap 'stop_all; rm -rf "$work"' EXIT

xdo() { xdotool "$@" 2>/dev/null; }

# CPU nanoseconds, voluntary and involuntary switches, summed over the threads.
sample() {
  local pid=$1 cpu=0 vol=0 invol=0 t
  for t in /proc/"$pid"/task/*; do
    read -r ns _ <"$t/schedstat" 2>/dev/null || continue
    cpu=$((cpu + ns))
    while read -r key value; do
      case "$key" in
        voluntary_ctxt_switches:) vol=$((vol + value)) ;;
        nonvoluntary_ctxt_switches:) invol=$((invol + value)) ;;
      esac
    done <"$t/status"
  done
  echo "$cpu $vol $invol $(date +%s%N)"
}

rss_mib() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

# Prints "cpu% cs/s voluntary-cs/s rss" over one stretch.
stretch() {
  local pid=$1 a b
  a=$(sample "$pid")
  sleep "$seconds"
  b=$(sample "$pid")
  read -r c0 v0 i0 t0 <<<"$a"
  read -r c1 v1 i1 t1 <<<"$b"
  awk -v c="$((c1 - c0))" -v v="$((v1 - v0))" -v i="$((i1 - i0))" -v t="$((t1 - t0))" -v r="$(rss_mib "$pid")" \
    'BEGIN { printf "%.3f %.1f %.1f %s\n", 100 * c / t, (v + i) * 1e9 / t, v * 1e9 / t, r }'
}

# Waits for the main window itself: the intro before it has the same caption.
wait_main() {
  local id
  for _ in $(seq 1500); do
    for id in $(xdo search --onlyvisible --name "^${caption}\$" || true); do
      xprop -id "$id" WM_WINDOW_ROLE 2>/dev/null | grep -q '"MainForm"' && { echo "$id"; return 0; }
    done
    sleep 0.01
  done
  return 1
}

one_pass() {  # <music flag> <pass> -> appends "title ..." and "game ..." lines to $work/results
  local music=$1 pass=$2 start main levels
  rm -rf "$work/prog" && cp -r "$program_dir" "$work/prog"
  printf '1,%s,0\r\n' "$music" >"$work/prog/game.dat"

  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

  start=$(date +%s%N)
  QT_QPA_PLATFORM=xcb "$work/prog/$name" >"$work/app.log" 2>&1 &
  app_pid=$!
  main=$(wait_main) || { echo "the main window did not show" >&2; return 1; }
  local shown_ms=$((($(date +%s%N) - start) / 1000000))

  sleep 3  # the title sound has played out
  echo "title $music $(stretch "$app_pid") $shown_ms" >>"$work/results"
  [ -n "$shots" ] && import -window root "$shots/title-music$music-pass$pass.png"

  eval "$(xdo getwindowgeometry --shell "$main" | sed 's/^/MAIN_/')"
  xdo mousemove $((MAIN_X + 20)) $((MAIN_Y + MAIN_HEIGHT - 20))
  xdo click 1
  xdo key ctrl+n
  levels=""
  for _ in $(seq 100); do
    for id in $(xdo search --onlyvisible --name "^${caption}\$"); do [ "$id" != "$main" ] && levels=$id; done
    [ -n "$levels" ] && break
    sleep 0.1
  done
  [ -n "$levels" ] || { echo "New Game did not open the theme form" >&2; return 1; }
  eval "$(xdo getwindowgeometry --shell "$levels" | sed 's/^/LEVELS_/')"
  xdo mousemove $((LEVELS_X + 133)) $((LEVELS_Y + 74))
  sleep 0.2
  xdo click 1
  for _ in $(seq 150); do
    xwininfo -id "$levels" 2>/dev/null | grep -q IsViewable || break
    sleep 0.1
  done
  sleep 0.5
  xdo mousemove $((MAIN_X + 20)) $((MAIN_Y + MAIN_HEIGHT - 20))
  xdo key Return
  sleep 2
  echo "game $music $(stretch "$app_pid") -" >>"$work/results"
  [ -n "$shots" ] && import -window root "$shots/game-music$music-pass$pass.png"
  kill -0 "$app_pid" 2>/dev/null || { echo "the program ended" >&2; return 1; }
  stop_all
}

echo "$name: $passes passes of $seconds s; load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
: >"$work/results"
for pass in $(seq "$passes"); do
  for music in 1 0; do one_pass "$music" "$pass"; done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

# Medians per stretch and music setting.
printf '%-6s %-5s %9s %9s %12s %9s %13s\n' stretch music "CPU %" "cs/s" "voluntary/s" "RSS MiB" "shown ms"
for phase in title game; do
  for music in 1 0; do
    awk -v p="$phase" -v m="$music" '$1 == p && $2 == m' "$work/results" | awk -v p="$phase" -v m="$music" '
      { for (f = 3; f <= 7; ++f) v[f, NR] = $f; n = NR }
      function median(f,   i, j, a, t) {
        if (v[f, 1] == "-") return "-"
        for (i = 1; i <= n; ++i) a[i] = v[f, i] + 0
        for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
        return a[int((n + 1) / 2)]
      }
      END { printf "%-6s %-5s %9.3f %9.1f %12.1f %9.1f %13s\n", p, (m ? "on" : "off"), median(3), median(4), median(5), median(6), median(7) }'
  done
done
