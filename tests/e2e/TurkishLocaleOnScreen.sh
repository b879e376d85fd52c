#!/usr/bin/env bash
# The real program in a Turkish locale, where the C library upper-cases "i" to
# "i": the captions read "TAVRO - ANIMALS" and "TAVRO - CITY", and the City's
# first word, TAXI, can be spelled in the well.
# Usage: TurkishLocaleOnScreen.sh <program dir> <shot dir> <folder for made locales>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
arguments program_dir shots locales -- "$@"

# The locale, made with localedef when the system lacks it.
if [ ! -f "$locales/tr_TR.UTF-8/LC_CTYPE" ]; then
  mkdir -p "$locales"
  partial="$locales/tr_TR.UTF-8.partial-$$"
  localedef -i tr_TR -f UTF-8 "$partial" >/dev/null 2>&1 || true
  [ -f "$partial/LC_CTYPE" ] || fail "localedef could not make tr_TR.UTF-8 (Debian's locales)"
  mv -T "$partial" "$locales/tr_TR.UTF-8" 2>/dev/null || rm -rf "$partial"
fi
export LOCPATH=$locales
export LANG=tr_TR.UTF-8 LC_ALL=tr_TR.UTF-8
[ -z "$(locale 2>&1 >/dev/null)" ] || fail "tr_TR.UTF-8 cannot be used: $(locale 2>&1 >/dev/null)"
echo "locale: $(locale | grep LC_CTYPE)"

start_x 1024x768x24
copy_program "$program_dir"
load_tiles "$program_copy"

start_program "$program_dir"
start_level "TAVRO" "TAVRO - ANIMALS" F2
press_go
sleep 1
field_origin
spell_word COW || fail "COW could not be spelled"
shot animals
kill -s TERM "$app_pid"
wait "$app_pid" || true
app_pid=""

# The City is the second theme, below the first on the theme form.
copy_program "$program_dir"
start_program "$program_dir"
wait_main "TAVRO"
focus_main
xdo key F2
levels=""
for _ in $(seq 40); do
  for id in $(xdo search --onlyvisible --name "^TAVRO\$"); do [ "$id" != "$main" ] && levels=$id; done
  [ -n "$levels" ] && break
  sleep 0.1
done
[ -n "$levels" ] || fail "F2 did not open the theme form"
point_at "$levels" $((33 + 90)) $((160 + 60))
xdo click 1
wait_window "^TAVRO - CITY\$" >/dev/null || fail "the caption does not read TAVRO - CITY"
wait_gone "$levels" || fail "the theme form stayed open"
press_go
sleep 1
shot city-taxi
field_origin
spell_word TAXI || fail "TAXI could not be spelled"
shot city-spelled
echo "PASS"
