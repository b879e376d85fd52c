#!/usr/bin/env bash
# The Debian package cpack makes: it holds both programs, their commands,
# launchers, icons and metainfo; it depends on what the programs link and on a
# soundfont; apt can resolve it; unpacked, each program starts and ends on request.
# Usage: DebianPackage.sh <build dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
arguments build -- "$@"

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/tavro_*.deb)
echo "package: $(basename "$deb"), $(du -h "$deb" | cut -f1)"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
expect=(/usr/bin/tavro /usr/bin/tavrovii
        /usr/lib/tavro/Tavro/Tavro /usr/lib/tavro/TavrovII/TavrovII
        /usr/lib/tavro/Tavro/Tiles.bmp /usr/lib/tavro/TavrovII/Level1.dat /usr/lib/tavro/Tavro/game.dat)
for id in org.tavro.Tavro org.tavro.TavrovII; do
  expect+=("/usr/share/applications/$id.desktop" "/usr/share/metainfo/$id.metainfo.xml")
  for size in 16 22 24 32 48 64 128 256; do expect+=("/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
done
for path in "${expect[@]}"; do
  grep -qx -- "$path" "$work/contents" || fail "the package lacks $path"
done
echo "contents: ${#expect[@]} expected paths present"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libsdl2-mixer-2.0-0 timgm6mb-soundfont; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
echo "depends: $depends"

# apt can satisfy it from the archive (a simulation: nothing is installed).
apt-get install -s -qq --no-install-recommends "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt cannot install the package"; }

dpkg-deb -x "$deb" "$work/root"
for command in tavro tavrovii; do
  "$work/root/usr/bin/$command" --version >/dev/null || fail "$command --version failed"
  QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$work/data" "$work/root/usr/bin/$command" >"$work/$command.log" 2>&1 &
  pid=$!
  sleep 2
  kill -s TERM "$pid"
  wait "$pid" || fail "$command ended with status $? (log: $(cat "$work/$command.log"))"
done
echo "PASS"
