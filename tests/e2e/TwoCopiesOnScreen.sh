#!/usr/bin/env bash
# Two copies of the real program on one display and one folder end a game each
# at the same time: the first waits in its name form while the second takes its
# name and writes the table; then the first takes its name. Both names are in
# the table afterwards.
# Usage: TwoCopiesOnScreen.sh <program dir> <shot dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
arguments program_dir shots -- "$@"
first_pid=""
cleanup_more() { [ -z "$first_pid" ] || kill -9 "$first_pid" 2>/dev/null || true; }

start_x 1024x768x24
copy_program "$program_dir"
table="$program_copy/An.dat"
load_tiles "$program_copy"

# play_to_name <name form count>: a game of the first theme with a word spelled,
# then the well filled until this copy's name form shows.
play_to_name() {
  start_level "TAVRO" "TAVRO - ANIMALS" F2
  press_go
  sleep 1
  field_origin
  spell_word COW || fail "the word was not spelled"
  fill_up || fail "the game did not end in the name form"
}

# name <form id> <name>: types the name into that form's box and presses Enter.
name() {
  window_geometry "$1" ASK
  xdo mousemove $((ASK_X + 100)) $((ASK_Y + 90))
  xdo click 1
  sleep 0.2
  xdo type "$2"
  xdo key Return
}

start_program "$program_dir"
play_to_name
first_pid=$app_pid
first_form=$NAME_FORM
shot first-asks-its-name
# Out of the way of the second copy's field.
xdo windowmove "$first_form" 0 $((SCREEN_HEIGHT - 140))

start_program "$program_dir"
play_to_name
second_form=$NAME_FORM
shot both-ask-their-names
name "$second_form" Second
wait_window "^Word Top Ten - Animals Theme\$" >/dev/null || fail "the second copy's table did not open"
grep -q "^Second"$'\r'"\$" "$table" || fail "the second copy's entry is not in the table"

name "$first_form" First
for _ in $(seq 50); do grep -q "^First"$'\r'"\$" "$table" && break; sleep 0.1; done
sleep 0.5
shot both-tables
grep -q "^First"$'\r'"\$" "$table" || fail "the first copy's entry is not in the table"
grep -q "^Second"$'\r'"\$" "$table" || fail "the first copy wrote back the table it read before its name: $(tr -d '\r' <"$table" | paste -sd' ')"
[ "$(wc -l <"$table")" -eq 30 ] || fail "the table is not 30 lines"
echo "both names kept: $(tr -d '\r' <"$table" | paste -sd' ')"
echo "PASS"
