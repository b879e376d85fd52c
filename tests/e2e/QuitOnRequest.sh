#!/usr/bin/env bash
# The desktop's requests to end the real program: SIGTERM, SIGINT and SIGHUP
# during play (SIGTERM with a help window open), and SIGTERM while the exit
# question is open, each end it within a second with status 0, leave its files
# as they were and leave nothing in the temporary folder. Also the command
# line: --help, --version, an unknown option, and the extra keys F2 (New Game)
# and Ctrl+Q (Exit, still asking).
# Usage: QuitOnRequest.sh <program dir> <shot dir> <main caption> <first theme's caption>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
arguments program_dir shots caption theme_caption -- "$@"
name=$(basename "$program_dir")

# The command line needs no display.
copy_program "$program_dir"
out=$(timeout -k 2 10 "$program" --help) || fail "--help did not exit 0"
grep -q "^Usage: $name \[OPTION\]" <<<"$out" || fail "--help printed: $out"
grep -q -- "--scale FACTOR" <<<"$out" || fail "--help does not name --scale"
out=$(timeout -k 2 10 "$program" --version) || fail "--version did not exit 0"
[ "$out" = "$name 2.0" ] || fail "--version printed: $out"
status=0
timeout -k 2 10 "$program" --no-such-option 2>"$work/error" >/dev/null || status=$?
[ "$status" -eq 2 ] || fail "an unknown option exited with $status"
grep -q "unknown option '--no-such-option'" "$work/error" || fail "the error said: $(cat "$work/error")"
status=0
timeout -k 2 10 "$program" -stylesheet /dev/zero 2>"$work/error" >/dev/null || status=$?
[ "$status" -eq 2 ] || fail "-stylesheet /dev/zero exited with $status"
echo "command line: --help, --version, unknown option and Qt's -stylesheet (status 2)"

# No display to be had: one line of ours and status 1, not the toolkit's abort.
for display in "" ":4242"; do
  status=0
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" timeout -k 2 30 "$program" \
    2>"$work/error" >/dev/null || status=$?
  [ "$status" -eq 1 ] || fail "DISPLAY='$display': status $status: $(cat "$work/error")"
  [ "$(wc -l <"$work/error")" -eq 1 ] || fail "DISPLAY='$display': more than one line: $(cat "$work/error")"
  grep -q "no display could be opened" "$work/error" || fail "DISPLAY='$display' said: $(cat "$work/error")"
done
echo "no display: $(cat "$work/error") (status 1)"

start_x

# running <pid>: alive and not yet ended (an ended child stays a zombie until waited for).
running() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
  [[ "$state" != Z* ]]
}

# ends_within <seconds>: waits for the program to end; sets `result` to its exit status and time.
ends_within() {
  local limit=$1 start now status=0
  start=$(date +%s%N)
  while running "$app_pid"; do
    now=$(date +%s%N)
    if [ $(((now - start) / 1000000)) -gt $((limit * 1000)) ]; then
      result="still running"
      return 0
    fi
    sleep 0.02
  done
  now=$(date +%s%N)
  wait "$app_pid" || status=$?
  app_pid=""
  result="status $status after $(((now - start) / 1000000)) ms"
}

# no_leftovers <what>: the program left nothing of its own in the temporary folder.
no_leftovers() {
  local left
  left=$(ls -A "$TMPDIR")
  [ -z "$left" ] || fail "$1 left in the temporary folder: $left"
}
export TMPDIR="$work/tmp"
mkdir -p "$TMPDIR"

for signal in TERM INT HUP; do
  copy_program "$program_dir"
  before=$(cd "$program_copy" && md5sum ./*.dat)
  # What saves killed part way leave: gone once the program has started.
  for stale in .GAME1.GAM.Xy12Zq.tmp .Order.txt.Ab34Cd.tmp .game.dat.000000.tmp; do
    echo half >"$program_copy/$stale"
  done
  echo mine >"$program_copy/.notes.tmp"
  start_program "$program_dir"
  start_level "$caption" "$theme_caption" F2
  left=$(cd "$program_copy" && ls -A | grep '^\.' || true)
  [ "$left" = ".notes.tmp" ] || fail "hidden files after start-up: $left"
  press_go
  sleep 1.5
  shot "playing-before-$signal"
  field_origin
  pair=$(convert "$shots/playing-before-$signal.png" -crop "64x160+$((FIELD_X + 156))+$((FIELD_Y + 12))" +repage -format '%k' info:)
  [ "$pair" -gt 2 ] || fail "no falling pair before SIG$signal"
  if [ "$signal" = TERM ]; then
    xdo key F1
    wait_window "^How to Play" >/dev/null || fail "F1 opened no help window"
    [ -n "$(ls -A "$TMPDIR")" ] || fail "the help engine has no folder while help is open"
  fi
  kill -s "$signal" "$app_pid"
  ends_within 1
  echo "SIG$signal during play: $result"
  [[ "$result" =~ ^status\ 0\ after ]] || fail "SIG$signal: $result"
  after=$(cd "$program_copy" && md5sum ./*.dat)
  [ "$before" = "$after" ] || fail "SIG$signal changed the program's files"
  no_leftovers "SIG$signal"
done

# Ctrl+Q asks the exit question; SIGTERM then ends the program without an answer.
copy_program "$program_dir"
start_program "$program_dir"
start_level "$caption" "$theme_caption" F2
press_go
sleep 1
xdo key ctrl+q
question=$(wait_window "^EXIT GAME\$") || fail "Ctrl+Q did not ask the exit question"
shot exit-question
kill -s TERM "$app_pid"
ends_within 1
echo "SIGTERM with the exit question open: $result"
[[ "$result" =~ ^status\ 0\ after ]] || fail "SIGTERM at the question: $result"
no_leftovers "SIGTERM at the question"
echo "PASS"
