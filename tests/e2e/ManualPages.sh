#!/usr/bin/env bash
# The manual pages the build writes from one source: each renders without a
# warning, the manual's index reads its name line, it has the sections a
# player looks for, and it explains every option the program's --help names.
# Usage: ManualPages.sh <manual page folder> <program> <command> [<program> <command>]...
set -euo pipefail

folder=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

while [ $# -ge 2 ]; do
  program=$1 command=$2
  shift 2
  page=$folder/$command.6.gz
  [ -f "$page" ] || fail "no manual page $page"
  MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$work/page.txt" 2>"$work/warnings" || fail "man cannot render $command(6)"
  [ ! -s "$work/warnings" ] || fail "$command(6) renders with warnings: $(cat "$work/warnings")"
  head -1 "$work/page.txt" | grep -q "^${command^^}(6)" || fail "$command(6) is headed: $(head -1 "$work/page.txt")"
  lexgrog "$page" | grep -q -- "\"$command - " || fail "lexgrog reads no name line in $command(6): $(lexgrog "$page" || true)"
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES ENVIRONMENT "EXIT STATUS" "SEE ALSO"; do
    grep -qx "$section" "$work/page.txt" || fail "$command(6) has no $section section"
  done
  # Rendered hyphens and minus signs read as the ASCII the program prints.
  sed 's/\xe2\x80\x90/-/g; s/\xe2\x88\x92/-/g' "$work/page.txt" >"$work/plain.txt"
  options=$("$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
  [ -n "$options" ] || fail "$program --help names no option"
  for option in $options; do
    grep -q -- "$option" "$work/plain.txt" || fail "$command(6) does not explain $option"
  done
  grep -q -- "/Tavro/$(basename "$program")/" "$work/plain.txt" || fail "$command(6) does not name the player's folder"
  echo "$command(6): renders cleanly, explains $(echo $options)"
done
echo "PASS"
