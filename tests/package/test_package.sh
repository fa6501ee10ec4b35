#!/bin/sh
# Builds the Debian package, unpacks it into a temporary root and runs the
# program from there, in an empty folder with nothing beside it: everything
# it shows must be inside the executable.
set -eu
BUILD_DIR="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

cpack --config "$BUILD_DIR/CPackConfig.cmake" -B "$WORK/out" >"$WORK/cpack.log" 2>&1 || { cat "$WORK/cpack.log"; exit 1; }
DEB="$(ls "$WORK"/out/kelvara_*.deb)"
dpkg-deb --field "$DEB" Package Version | tee "$WORK/fields"
grep -q '^Version: 1.82.0$' "$WORK/fields"
dpkg -x "$DEB" "$WORK/root"

for f in usr/bin/kelvara usr/share/applications/com.tavrel.kelvara.desktop \
         usr/share/metainfo/com.tavrel.kelvara.metainfo.xml \
         usr/share/icons/hicolor/256x256/apps/com.tavrel.kelvara.png \
         usr/share/icons/hicolor/16x16/apps/com.tavrel.kelvara.png; do
  test -s "$WORK/root/$f" || { echo "missing from the package: $f"; exit 1; }
done
grep -q '^Exec=kelvara$' "$WORK/root/usr/share/applications/com.tavrel.kelvara.desktop"
/usr/bin/python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' \
  "$WORK/root/usr/share/metainfo/com.tavrel.kelvara.metainfo.xml"

mkdir -p "$WORK/empty" "$WORK/home"
cd "$WORK/empty"
"$WORK/root/usr/bin/kelvara" --version | grep -qx 'Kelvara 1.82.0'
HOME="$WORK/home" XDG_DATA_HOME="$WORK/home/data" QT_QPA_PLATFORM=offscreen \
  "$WORK/root/usr/bin/kelvara" --data-dir "$WORK/data" --route /games/schulte --lang hi \
  --window-size 800x600 --screenshot "$WORK/shot.png"
test -s "$WORK/shot.png"
test -z "$(ls -A "$WORK/empty")"
echo "package ok: $(basename "$DEB")"
