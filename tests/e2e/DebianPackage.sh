#!/usr/bin/env bash
# The Debian package cpack makes, checked as a distribution's reviewer would:
# lintian --pedantic finds no error and no warning; the commands are in
# /usr/games with their manual pages (ManualPages.sh reads those), the data under /usr/share/games/tavro with
# every file the volumes share there once; it depends on what the programs link
# and on a soundfont, and apt can resolve it. Then it is installed into a private
# root, both programs are run there by root under Xvfb, which writes nothing
# under /usr, and once removed nothing of it is left.
# Usage: DebianPackage.sh <build dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
arguments build -- "$@"

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/tavro_*.deb)
echo "package: $(basename "$deb"), $(du -h "$deb" | cut -f1), installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"

# What a reviewer reads first.
lintian --pedantic --display-info --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || {
  cat "$work/lintian.log"; fail "lintian failed"; }
sed 's/^/lintian: /' "$work/lintian.log"
! grep -q '^[EW]:' "$work/lintian.log" || fail "lintian reports errors or warnings"

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|' >"$work/contents"
expect=(/usr/games/tavro /usr/games/tavrovii
        /usr/share/man/man6/tavro.6.gz /usr/share/man/man6/tavrovii.6.gz
        /usr/share/games/tavro/Tavro/An.dat /usr/share/games/tavro/TavrovII/Level1.dat
        /usr/share/games/tavro/game.dat /usr/share/games/tavro/Tiles.bmp
        /usr/share/doc/tavro/copyright /usr/share/doc/tavro/changelog.Debian.gz
        /usr/share/lintian/overrides/tavro)
for id in org.tavro.Tavro org.tavro.TavrovII; do
  expect+=("/usr/share/applications/$id.desktop" "/usr/share/metainfo/$id.metainfo.xml")
  for size in 16 22 24 32 48 64 128 256; do expect+=("/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
done
for path in "${expect[@]}"; do
  grep -qx -- "$path" "$work/contents" || fail "the package lacks $path"
done
if grep -v -e '^/usr/games/' -e '^/usr/share/' "$work/contents"; then fail "files outside /usr/games and /usr/share"; fi
[ -z "$(sort "$work/contents" | uniq -d)" ] || fail "paths listed twice: $(sort "$work/contents" | uniq -d)"
echo "contents: ${#expect[@]} expected paths present, $(wc -l <"$work/contents") files"

dpkg-deb -x "$deb" "$work/unpacked"
# Each file the two volumes share is installed once: no two data files alike.
twice=$(cd "$work/unpacked/usr/share/games/tavro" && find . -type f -exec md5sum {} + | sort | uniq -w32 -D)
[ -z "$twice" ] || fail "the same data installed more than once:"$'\n'"$twice"
echo "data: $(find "$work/unpacked/usr/share/games/tavro" -type f | wc -l) files, each once"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libsdl2-mixer-2.0-0 timgm6mb-soundfont; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
echo "depends: $depends"

# apt can satisfy it from the archive (a simulation: nothing is installed).
apt-get install -s -qq --no-install-recommends "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt cannot install the package"; }

# Installed into a private root with dpkg, as apt would install it.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg_root=(dpkg --root="$root" --log=/dev/null --force-depends --force-not-root --force-script-chrootless)
"${dpkg_root[@]}" -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg cannot install the package"; }
find "$root/usr" -exec md5sum {} + 2>/dev/null | sort >"$work/usr.before" || true
find "$root/usr" | sort >"$work/usr.paths.before"

# Both programs started by this user (root, where the tests run as root) under
# X: each shows its window, then ends on request. They must not write beside
# themselves, even where they could.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
home=$work/home
mkdir -p "$home"
for command in tavro tavrovii; do
  "$root/usr/games/$command" --version >/dev/null || fail "$command --version failed"
  env -u XDG_DATA_HOME HOME="$home" DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb \
    "$root/usr/games/$command" >"$work/$command.log" 2>&1 &
  app_pid=$!
  shown=""
  for _ in $(seq 150); do
    if DISPLAY=":$(cat "$work/display")" xdotool search --onlyvisible --pid "$app_pid" >/dev/null 2>&1; then shown=1; break; fi
    sleep 0.2
  done
  [ -n "$shown" ] || fail "$command showed no window (log: $(cat "$work/$command.log"))"
  sleep 1
  kill -s TERM "$app_pid"
  wait "$app_pid" || fail "$command ended with status $? (log: $(cat "$work/$command.log"))"
  app_pid=""
done
for program in Tavro TavrovII; do
  [ -f "$home/.local/share/Tavro/$program/game.dat" ] || fail "$program kept no settings in the player's data folder"
done
echo "run by $(id -un): the player's files went to the data folder"
find "$root/usr" -exec md5sum {} + 2>/dev/null | sort >"$work/usr.after" || true
find "$root/usr" | sort >"$work/usr.paths.after"
diff "$work/usr.paths.before" "$work/usr.paths.after" || fail "the programs changed what is under /usr"
diff "$work/usr.before" "$work/usr.after" || fail "the programs changed a file under /usr"

"${dpkg_root[@]}" -r tavro >"$work/dpkg-remove.log" 2>&1 || { cat "$work/dpkg-remove.log"; fail "dpkg cannot remove the package"; }
left=$(find "$root" -mindepth 1 -not -path "$root/var" -not -path "$root/var/*")
[ -z "$left" ] || fail "left behind after removal:"$'\n'"$left"
echo "removed: nothing left behind"
echo "PASS"
