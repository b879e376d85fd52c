#!/usr/bin/env bash
# The window scale on screen. The field at 2x and 3x (chosen on the command line)
# is the 1x field with every pixel a whole 2 x 2 or 3 x 3 block; the choice is
# remembered for the next start. Full screen (F11) and maximised show the 1x
# window's design centred at the largest factor that fits, on black, and F11
# again gives back the window as it was.
# Usage: ScaleOnScreen.sh <program dir> <shot dir> <main caption> <first theme's caption>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
arguments program_dir shots caption theme_caption -- "$@"

# A screen where the 3x window fits, and full screen fits 3x too.
start_x 2048x1440x24 openbox
export XDG_CONFIG_HOME="$work/config"

# field_at <shot> <x> <y> <factor> <out>: the field's pixels on a screenshot.
field_at() {
  crop "$1" "$((378 * $4))x$((333 * $4))+$2+$3" "$5"
}

# same_pixels <a> <b>: true when the two images have no differing pixel.
same_pixels() {
  local differ
  differ=$(compare -metric AE "$1" "$2" /dev/null 2>&1) || true
  [ "$differ" = 0 ]
}

# At 1x: the field as it is before GO is pressed.
copy_program "$program_dir"
start_program "$program_dir" --scale 1
start_level "$caption" "$theme_caption" F2
sleep 0.5
window_geometry "$main" MAIN
[ "$MAIN_WIDTH" = 640 ] && [ "$MAIN_HEIGHT" = 463 ] || fail "1x window is ${MAIN_WIDTH}x$MAIN_HEIGHT"
shot scale-1
field_origin 1
field_at scale-1 "$FIELD_X" "$FIELD_Y" 1 "$shots/field-1.png"
normal="$MAIN_X $MAIN_Y $MAIN_WIDTH $MAIN_HEIGHT"
menu=$((MAIN_HEIGHT - 445))

# enlarged_on_black <shot> <prefix of the window's geometry>: the window shows the
# 1x field at the largest whole factor whose 640 x 445 client design fits below
# the menu bar, centred, with black around it.
enlarged_on_black() {
  local shot=$1 x y width height factor left top corner colour
  x=$(eval echo "\$${2}_X") y=$(eval echo "\$${2}_Y")
  width=$(eval echo "\$${2}_WIDTH") height=$(eval echo "\$${2}_HEIGHT")
  for factor in 3 2 1; do
    [ $((640 * factor)) -le "$width" ] && [ $((445 * factor)) -le $((height - menu)) ] && break
  done
  [ "$factor" -gt 1 ] || fail "$shot: a window of ${width}x$height has no room to enlarge"
  left=$((x + (width - 640 * factor) / 2))
  top=$((y + menu + (height - menu - 445 * factor) / 2))
  convert "$shots/field-1.png" -sample "$((100 * factor))%" "$shots/field-1-enlarged.png"
  field_at "$shot" $((left + 135 * factor)) $((top + 8 * factor)) "$factor" "$shots/field-$shot.png"
  same_pixels "$shots/field-1-enlarged.png" "$shots/field-$shot.png" ||
    fail "$shot: the field is not the 1x field enlarged ${factor}x"
  for corner in "+$x+$((y + menu + 1))" "+$((x + width - 1))+$((y + height - 1))" "+$((left - 1))+$((top + 100))"; do
    colour=$(convert "$shots/$shot.png" -crop "1x1$corner" -format '%[hex:u.p]' info:)
    [ "$colour" = 000000 ] || fail "$shot: the surround at $corner is $colour, not black"
  done
  echo "$shot: the field ${factor}x at ($left, $top) on black"
}

# Full screen, and back.
focus_main
xdo key F11
sleep 1.5
window_geometry "$main" FULL
[ "$FULL_WIDTH" = "$SCREEN_WIDTH" ] && [ "$FULL_HEIGHT" = "$SCREEN_HEIGHT" ] || fail "F11 gave ${FULL_WIDTH}x$FULL_HEIGHT"
shot full-screen
enlarged_on_black full-screen FULL
xdo key F11
sleep 1.5
window_geometry "$main" BACK
[ "$BACK_X $BACK_Y $BACK_WIDTH $BACK_HEIGHT" = "$normal" ] || fail "F11 again gave $BACK_X $BACK_Y ${BACK_WIDTH}x$BACK_HEIGHT, not $normal"

# Maximised by the window manager (a double click on the title bar).
xdo mousemove $((MAIN_X + 320)) $((MAIN_Y - 8))
xdo click --repeat 2 --delay 80 1
sleep 1.5
window_geometry "$main" MAX
[ "$MAX_WIDTH" = "$SCREEN_WIDTH" ] || fail "maximising gave ${MAX_WIDTH}x$MAX_HEIGHT"
shot maximised
enlarged_on_black maximised MAX
stop_program

for factor in 2 3; do
  copy_program "$program_dir"
  start_program "$program_dir" --scale "$factor"
  start_level "$caption" "$theme_caption" F2
  sleep 0.5
  window_geometry "$main" MAIN
  [ "$MAIN_WIDTH" = $((640 * factor)) ] && [ "$MAIN_HEIGHT" = $((463 * factor)) ] ||
    fail "${factor}x window is ${MAIN_WIDTH}x$MAIN_HEIGHT"
  shot "scale-$factor"
  field_origin "$factor"
  convert "$shots/field-1.png" -sample "$((100 * factor))%" "$shots/field-1-enlarged.png"
  field_at "scale-$factor" "$FIELD_X" "$FIELD_Y" "$factor" "$shots/field-$factor.png"
  same_pixels "$shots/field-1-enlarged.png" "$shots/field-$factor.png" ||
    fail "the ${factor}x field is not the 1x field enlarged"
  echo "${factor}x: the field is the 1x field in whole ${factor} x $factor blocks"
  stop_program
done

# Remembered: started without the option, the last choice (3x) holds.
copy_program "$program_dir"
start_program "$program_dir"
wait_main "$caption"
[ "$MAIN_WIDTH" = 1920 ] && [ "$MAIN_HEIGHT" = 1389 ] || fail "the remembered 3x gave ${MAIN_WIDTH}x$MAIN_HEIGHT"
echo "remembered: 3x"
echo "PASS"
