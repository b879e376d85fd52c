#!/usr/bin/env bash
# An installation for every user: `cmake --install` into a temporary prefix
# made read-only, the launchers and metainfo validated, then each program run
# by an ordinary user with a private XDG data folder. Volume 1 is played to
# its top-ten table: the new entry lands in the player's copy of the table, the
# installed one stays as shipped. Volume 2 writes its settings there. The two
# volumes have icons of their own.
# Usage: InstallForEveryUser.sh <build dir> <shot dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
arguments build shots -- "$@"
chmod 755 "$work"

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed"
chmod -R a-w "$prefix"

# What a desktop reads: the launchers, the metainfo, the icons at their sizes.
# The two volumes' icons differ even at the smallest size: a fifth or more of
# their pixels apart.
small=$prefix/share/icons/hicolor/16x16/apps
apart=$(compare -metric AE -fuzz 15% "$small/org.tavro.Tavro.png" "$small/org.tavro.TavrovII.png" null: 2>&1 || true)
[ "${apart%%.*}" -ge 51 ] 2>/dev/null || fail "the 16-pixel icons of the two volumes look alike ($apart pixels differ)"
for id in org.tavro.Tavro org.tavro.TavrovII; do
  desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "$id.desktop is not valid"
  for size in 16 22 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "$icon is not ${size}x${size}"
  done
done
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml || fail "the metainfo is not valid"
appstreamcli validate-tree --no-net "$prefix" || fail "the installed tree is not valid"
echo "launchers, icons and metainfo valid"

# The player: an ordinary user (root could write into the installation anyway).
run_as=()
owner=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  owner=nobody
  run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
home=$work/home
mkdir -p "$home/data" "$home/config" "$home/runtime"
chmod 700 "$home/runtime"
chown -R "$owner" "$home"
before=$(cd "$prefix" && find . -type f -exec md5sum {} + | sort)

start_x 1024x768x24

# start_installed <command>
start_installed() {
  "${run_as[@]}" env --default-signal=INT,HUP HOME="$home" XDG_DATA_HOME="$home/data" \
    XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" "$prefix/games/$1" >"$work/app.log" 2>&1 &
  app_pid=$!
}

stop_program() {
  kill -s TERM "$app_pid"
  wait "$app_pid" || fail "the program ended with status $?"
  app_pid=""
}

# Volume 1: a game to the top-ten table.
data1=$home/data/Tavro/Tavro
start_installed tavro
start_level "TAVRO" "TAVRO - ANIMALS" F2
# The volume's own tables come from its folder, game.dat from the one both share.
for file in An.dat Ci.dat Na.dat Eg.dat Oc.dat Hi.dat game.dat; do
  shipped=$prefix/share/games/tavro/Tavro/$file
  [ -f "$shipped" ] || shipped=$prefix/share/games/tavro/$file
  cmp -s "$data1/$file" "$shipped" || fail "$file was not copied into the player's folder"
done
load_tiles "$build/Tavro"
press_go
sleep 1
field_origin
spell_word COW || fail "the word was not spelled"
shot volume1-spelled
fill_up || fail "the game did not end in the name form"
shot volume1-name
xdo type "Installer"
xdo key Return
wait_window "^Word Top Ten - Animals Theme\$" >/dev/null || fail "the top-ten table did not open"
sleep 0.5
shot volume1-top-ten
grep -q "^Installer"$'\r'"\$" "$data1/An.dat" || fail "the new entry is not in the player's table"
[ "$(wc -l <"$data1/An.dat")" -eq 30 ] || fail "the player's table is not 30 lines"
stop_program
echo "volume 1: the top-ten entry was written to $data1/An.dat"

# Volume 2: switching the sounds off rewrites the player's settings file.
data2=$home/data/Tavro/TavrovII
start_installed tavrovii
wait_main "TAVRO: Vol. II"
focus_main
xdo key ctrl+d
for _ in $(seq 50); do grep -q '^0,' "$data2/game.dat" 2>/dev/null && break; sleep 0.1; done
[ "$(cat "$data2/game.dat")" = $'0,1,0\r' ] || fail "the player's game.dat reads: $(cat "$data2/game.dat")"
shot volume2-title
stop_program
echo "volume 2: the settings were written to $data2/game.dat"

after=$(cd "$prefix" && find . -type f -exec md5sum {} + | sort)
[ "$before" = "$after" ] || fail "the installation was changed"
echo "PASS"
