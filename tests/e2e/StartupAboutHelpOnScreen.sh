#!/usr/bin/env bash
# The real program on a private X server, from its first window to its help:
# the start-up window, the intro and the main window appear in that order, each
# centred on the screen, the intro for at least its 4 seconds; the about box
# opens during a game, holds the falling pair and the word points, and closes
# with its OK button; the help window opens from F1 and from the Help menu, its
# search finds the bombs, and the game goes on falling behind it.
# Usage: StartupAboutHelpOnScreen.sh <program dir> <shot dir> <main caption> <about caption> <How to Play title>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
arguments program_dir shots caption about_caption play_title -- "$@"
start_x
watch_windows hold-first
start_program "$program_dir"

# ---- Start-up: start-up window, intro, main window ----
# The start-up window shows for a quarter of a second. The program is held the
# moment its first window is mapped, and that window is looked at while it is
# held. Held time counts towards the quarter second, so when let go the program
# may open the intro before painting the start-up window: its picture is taken
# after a few short runs and may still show it unpainted (the window tests check
# its text).
wait_held >/dev/null || fail "no window appeared"
startup=$(cat "$work/held")
[ "$HELD_ROLE" = "Startup" ] || fail "the first window is '$HELD_ROLE', not the start-up window"
check_centred "$startup" "start-up window"
startup_box="${WIN_WIDTH}x${WIN_HEIGHT}+${WIN_X}+${WIN_Y}"
# Let go a little at a time until the window has painted or gone.
for _ in 1 2 3 4 5; do
  kill -CONT "$app_pid"
  sleep 0.03
  kill -STOP "$app_pid"
  xwininfo -id "$startup" 2>/dev/null | grep -q 'IsViewable' || break
  shot 1-startup
  [ "$(colours_in 1-startup "$startup_box")" -gt 1 ] && break
done
echo "start-up window: $(colours_in 1-startup "$startup_box") colours"
kill -CONT "$app_pid"

intro=$(wait_role IntroForm 300) || fail "the intro did not follow the start-up window"
[ "$(xdo getwindowname "$intro")" = "$caption" ] || fail "the intro's caption is not $caption"
check_centred "$intro" "intro"
sleep 0.5
shot 2-intro
logo=$(colours_in 2-intro "${WIN_WIDTH}x$((WIN_HEIGHT - 80))+${WIN_X}+${WIN_Y}")
echo "intro picture: $logo colours"
[ "$logo" -gt 100 ] || fail "the intro shows no logo"

main=$(wait_role MainForm 200) || fail "the main window did not follow the intro"
wait_gone "$intro" 20 || fail "the intro stayed open beside the main window"
[ "$(xdo getwindowname "$main")" = "$caption" ] || fail "the main window's caption is not $caption"
check_centred "$main" "main window"
window_geometry "$main" MAIN
sleep 0.5
shot 3-main

# In the X server's own order: the start-up window closes before the intro shows,
# and the intro closes after the main window shows.
window_events | tr '\n' ' '
echo
order=""
for event in "map $startup" "unmap $startup" "map $intro" "map $main" "unmap $intro"; do
  order="$order $(event_index "$event" || fail "no '$event' on the display")"
done
echo "window events at:$order"
intro_ms=$(( $(event_ms "map $main") - $(event_ms "map $intro") ))
echo "intro on screen for ${intro_ms} ms"
[ "$intro_ms" -ge 4000 ] || fail "the intro closed before its 4 seconds"
[ "$(echo $order | tr ' ' '\n' | sort -n | tr '\n' ' ')" = "$(echo $order | tr ' ' '\n' | tr '\n' ' ')" ] ||
  fail "the windows came in the wrong order"

# ---- A game: the first theme, started with Enter ----
start_level "$caption"
field_origin
points="113x22+$((FIELD_X + 256))+$((FIELD_Y - 8 + 344 + 56))"

# ---- The about box during play ----
focus_main
xdo key Return
sleep 0.3
xdo key alt+h
sleep 0.3
xdo key a
about=$(wait_role AboutForm 50) || fail "About did not open the about box"
[ "$(xdo getwindowname "$about")" = "$about_caption" ] || fail "the about box's caption is not $about_caption"
check_centred "$about" "about box"
window_geometry "$about" ABOUT
# The well's top rows show above the box; the word points below it.
well_top="224x$((ABOUT_Y - FIELD_Y - 12))+$((FIELD_X + 76))+$((FIELD_Y + 12))"
shot 4-about
sleep 2.5
shot 5-about-later
same_in 4-about 5-about-later "$well_top" || fail "the pair moved while the about box was open"
same_in 4-about 5-about-later "$points" || fail "the word points counted down while the about box was open"
# Escape does not close it; its OK button does.
xdo mousemove $((ABOUT_X + 40)) $((ABOUT_Y + 30))
xdo key Escape
sleep 0.5
[ -n "$(find_role AboutForm)" ] || fail "Escape closed the about box"
xdo click 1
wait_gone "$about" 30 || fail "OK did not close the about box"
sleep 2
shot 6-about-closed
same_in 5-about-later 6-about-closed "$points" && fail "the word points did not count on after the about box"
same_in 5-about-later 6-about-closed "$well_top" && fail "the pair did not fall on after the about box"

# ---- Help from F1, searched, with the game falling behind it ----
focus_main
xdo key F1
help=$(wait_role Help 50) || fail "F1 did not open the help"
[ "$(xdo getwindowname "$help")" = "$play_title" ] || fail "F1 did not open How to Play at its contents page"
sleep 0.5
shot 7-help-f1
window_geometry "$help" HELP
xdo mousemove $((HELP_X + 300)) $((HELP_Y + 300))
sleep 0.2
xdo key ctrl+f
sleep 0.3
xdo type bomb
xdo key Return
sleep 1.5
shot 8-help-search-bomb
# The first hit, as a player clicks it.
xdo mousemove $((HELP_X + 60)) $((HELP_Y + 131))
xdo click 1
sleep 0.5
topic=$(xdo getwindowname "$help")
echo "first hit for bomb: $topic"
case "$topic" in "$play_title - The "*" Bomb") ;; *) fail "the search for bomb did not lead to a bomb's topic" ;; esac
shot 9-help-bomb-topic

# Moved aside (still open, still in front of the game), the help shows the game going on.
xdo windowmove "$help" 700 "$HELP_Y"
sleep 0.5
shot 10-help-aside
sleep 1.5
shot 11-help-aside-later
find_role Help >/dev/null || fail "the help closed"
same_in 10-help-aside 11-help-aside-later "$points" && fail "the word points stood still behind the help"
same_in 10-help-aside 11-help-aside-later "224x333+$((FIELD_X + 76))+$FIELD_Y" && fail "the pair stood still behind the help"

# ---- Help from the menu: How to Use Help, then F1 keeps to it ----
xdo mousemove $((HELP_X + 300)) $((HELP_Y + 300))
xdo key Escape
wait_gone "$help" 30 || fail "Escape did not close the help"
focus_main
xdo key alt+h
sleep 0.3
xdo key u
guide=""
for _ in $(seq 50); do
  guide=$(xdo search --onlyvisible --name "^How to Use Help\$" | head -1 || true)
  [ -n "$guide" ] && break
  sleep 0.1
done
[ -n "$guide" ] || fail "How to Use Help did not open the guide"
sleep 0.5
shot 12-help-menu-guide
xdo mousemove $((HELP_X + 300)) $((HELP_Y + 300))
xdo key Escape
wait_gone "$guide" 30 || fail "Escape did not close the guide"
focus_main
xdo key F1
sleep 1
xdo search --onlyvisible --name "^How to Use Help\$" >/dev/null || fail "F1 after How to Use Help did not open the guide"
[ -z "$(xdo search --onlyvisible --name "^${play_title}" || true)" ] || fail "F1 after How to Use Help opened How to Play"
shot 13-f1-guide

kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
echo "PASS"
