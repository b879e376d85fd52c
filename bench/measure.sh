#!/usr/bin/env bash
# What the running program costs the machine: CPU %, context switches per second
# (all its threads) and resident memory, on the title screen and in play at
# level 1 after GO. Each figure is the median of the passes; each pass is a
# fresh program on a private X server, a game started by keys and one click on
# the first theme, as a player would.
#
# Three sound set-ups, as players have them: a sound device with the music on
# (the default) and off, and no sound device at all. The device is a private
# PulseAudio server with a null sink, which takes the sound at the pace of a
# real card; the program finds it as it would a desktop's. Without pulseaudio
# installed only the run without a device is made.
#
# CPU is the CPU time the program's threads consumed over the stretch, so other
# work on the machine inflates it far less than it does wall-clock shares.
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
pulse_pid=""
stop_all() {
  [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$app_pid$xvfb_pid" ] && wait $app_pid $xvfb_pid 2>/dev/null || true
  app_pid=""
  xvfb_pid=""
}
stop_pulse() {
  [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null && wait "$pulse_pid" 2>/dev/null || true
  pulse_pid=""
}
trap 'stop_all; stop_pulse; rm -rf "$work"' EXIT

# The private sound server: its own runtime folder, socket and home, no exit
# when idle, one null sink as the default.
pulse_socket="$work/pulse/native"
start_pulse() {
  command -v pulseaudio >/dev/null || return 1
  mkdir -p "$work/pulse/run" "$work/pulse/home"
  chmod 700 "$work/pulse/run"
  printf '%s\n' "load-module module-native-protocol-unix socket=$pulse_socket auth-anonymous=1" \
    "load-module module-null-sink sink_name=bench" "set-default-sink bench" >"$work/pulse/server.pa"
  HOME="$work/pulse/home" XDG_RUNTIME_DIR="$work/pulse/run" \
    pulseaudio -n -F "$work/pulse/server.pa" --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    >"$work/pulse/log" 2>&1 &
  pulse_pid=$!
  for _ in $(seq 100); do
    [ -S "$pulse_socket" ] && return 0
    sleep 0.1
  done
  echo "the sound server did not start:" >&2
  cat "$work/pulse/log" >&2
  stop_pulse
  return 1
}

xdo() { xdotool "$@" 2>/dev/null; }

# One line per thread: id, CPU nanoseconds, voluntary and involuntary switches, name.
sample() {
  local t ns vol invol key value
  for t in /proc/"$1"/task/*; do
    read -r ns _ <"$t/schedstat" 2>/dev/null || continue
    vol=0 invol=0
    while read -r key value; do
      case "$key" in
        voluntary_ctxt_switches:) vol=$value ;;
        nonvoluntary_ctxt_switches:) invol=$value ;;
      esac
    done <"$t/status"
    echo "${t##*/} $ns $vol $invol $(tr ' ' _ <"$t/comm" 2>/dev/null)"
  done
}

rss_mib() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

# Prints "cpu% cs/s voluntary-cs/s rss" over one stretch. A thread that started
# meanwhile counts from zero; one that ended meanwhile is left out (threads come
# and go with the sound output, which closes when idle).
# TAVRO_BENCH_THREADS=1 also prints each thread's share to stderr.
stretch() {
  local pid=$1 t0 t1
  sample "$pid" >"$work/before"
  t0=$(date +%s%N)
  sleep "$seconds"
  sample "$pid" >"$work/after"
  t1=$(date +%s%N)
  awk -v t="$((t1 - t0))" -v r="$(rss_mib "$pid")" -v each="${TAVRO_BENCH_THREADS:-}" '
    FNR == NR { c[$1] = $2; v[$1] = $3; i[$1] = $4; next }
    {
      dc = $2 - c[$1]; dv = $3 - v[$1]; di = $4 - i[$1]
      C += dc; V += dv; I += di
      if (each) printf "  thread %-16s %7.3f %% CPU %7.1f switches/s\n", $5, 100 * dc / t, (dv + di) * 1e9 / t > "/dev/stderr"
    }
    END { printf "%.3f %.1f %.1f %s\n", 100 * C / t, (V + I) * 1e9 / t, V * 1e9 / t, r }' "$work/before" "$work/after"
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

# <sound set-up> <pass> -> appends "title ..." and "game ..." lines to $work/results.
# Set-ups: on (device, music on), off (device, music off), none (no device, music on).
one_pass() {
  local setup=$1 pass=$2 music=1 server start main levels
  [ "$setup" = off ] && music=0
  server="unix:$pulse_socket"
  # No server answers there and none is spawned, and ALSA's route to a sound
  # server ends there too: no device at all.
  [ "$setup" = none ] && server="unix:$work/no-sound-server"
  rm -rf "$work/prog" && cp -r "$program_dir" "$work/prog"
  printf '1,%s,0\r\n' "$music" >"$work/prog/game.dat"

  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

  start=$(date +%s%N)
  QT_QPA_PLATFORM=xcb PULSE_SERVER="$server" PULSE_CLIENTCONFIG="$work/client.conf" \
    "$work/prog/$name" >"$work/app.log" 2>&1 &
  app_pid=$!
  main=$(wait_main) || { echo "the main window did not show" >&2; return 1; }
  local shown_ms=$((($(date +%s%N) - start) / 1000000))

  sleep 3  # the title sound has played out
  echo "title $setup $(stretch "$app_pid") $shown_ms" >>"$work/results"
  [ -n "$shots" ] && import -window root "$shots/title-$setup-pass$pass.png"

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
  echo "game $setup $(stretch "$app_pid") -" >>"$work/results"
  [ -n "$shots" ] && import -window root "$shots/game-$setup-pass$pass.png"
  kill -0 "$app_pid" 2>/dev/null || { echo "the program ended" >&2; return 1; }
  stop_all
}

printf 'autospawn = no\n' >"$work/client.conf"
setups="none"
if start_pulse; then
  setups="on off none"
else
  echo "no private sound server (is pulseaudio installed?): only the run without a device" >&2
fi

echo "$name: $passes passes of $seconds s; load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
: >"$work/results"
for pass in $(seq "$passes"); do
  for setup in $setups; do one_pass "$setup" "$pass"; done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

# Medians per stretch and sound set-up.
printf '%-6s %-14s %9s %9s %12s %9s %13s\n' stretch sound "CPU %" "cs/s" "voluntary/s" "RSS MiB" "shown ms"
for phase in title game; do
  for setup in $setups; do
    awk -v p="$phase" -v m="$setup" '$1 == p && $2 == m' "$work/results" | awk -v p="$phase" -v m="$setup" '
      { for (f = 3; f <= 7; ++f) v[f, NR] = $f; n = NR }
      function median(f,   i, j, a, t) {
        if (v[f, 1] == "-") return "-"
        for (i = 1; i <= n; ++i) a[i] = v[f, i] + 0
        for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
        return a[int((n + 1) / 2)]
      }
      END {
        label = m == "on" ? "device,music" : m == "off" ? "device,quiet" : "no-device"
        printf "%-6s %-14s %9.3f %9.1f %12.1f %9.1f %13s\n", p, label, median(3), median(4), median(5), median(6), median(7)
      }'
  done
done
