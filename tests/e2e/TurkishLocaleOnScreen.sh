#!/usr/bin/env bash
# The real program in a Turkish locale, where the C library upper-cases "i" to
# "i": the captions read "TAVRO - ANIMALS" and "TAVRO - CITY", and the City's
# first word, TAXI, can be spelled in the well.
# Usage: TurkishLocaleOnScreen.sh <program dir> <shot dir> <folder for made locales>
set -euo pipefail

program_dir=$1
shots=$2
locales=$3
work=$(mktemp -d)
rm -rf "$shots" && mkdir -p "$shots"
source "$(dirname "$0")/DesktopLib.sh"
trap desktop_cleanup EXIT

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
load_tiles "$work/program"

start_program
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
start_program
main=$(wait_main "TAVRO") || fail "the main window did not show"
window_geometry "$main" MAIN
sleep 0.3
focus_main
xdo key F2
levels=$(wait_other_window "^TAVRO\$" "$main") || fail "F2 did not open the theme form"
window_geometry "$levels" LEVELS
xdo mousemove $((LEVELS_X + 33 + 90)) $((LEVELS_Y + 160 + 60))
sleep 0.2
xdo click 1
wait_window "^TAVRO - CITY\$" >/dev/null || fail "the caption does not read TAVRO - CITY"
wait_closed "$levels" || fail "the theme form stayed open"
MAIN_ID=$main
press_go
sleep 1
shot city-taxi
field_origin
spell_word TAXI || fail "TAXI could not be spelled"
shot city-spelled
echo "PASS"
