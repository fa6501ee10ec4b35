#!/bin/sh
# Kelvara for Windows (x86-64), cross-built on Debian 12 with MinGW-w64.
#
#   scripts/windows.sh            the toolchain (once), then Kelvara in build-windows/
#   scripts/windows.sh toolchain  only the toolchain
#
# The toolchain (Qt and the other libraries built for x86_64-w64-mingw32
# from Debian's own source packages, at the host Qt's version, whose tools
# the cross build reuses) goes into a cache folder outside the repository,
# KELVARA_WINDOWS_CACHE (default ~/.cache/kelvara-windows); each part is
# built once and again only when its folder is missing. Run as root (or
# with sudo available) the first time: it installs the cross compilers,
# Wine and NSIS and adds a deb-src entry for the machine's own suite.
set -eu
cd "$(dirname "$0")/.."
ROOT="$(pwd)"
CACHE="${KELVARA_WINDOWS_CACHE:-$HOME/.cache/kelvara-windows}"
JOBS="${JOBS:-$(nproc)}"
PREFIX="$CACHE/prefix"
SRC="$CACHE/src"
WORK="$CACHE/build"
TARGET=x86_64-w64-mingw32
mkdir -p "$PREFIX" "$SRC" "$WORK"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

stamp() { echo "[$(date +%H:%M:%S)] $*"; }

install_packages() {
  missing=""
  for p in g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools wine64 nsis dpkg-dev cmake ninja-build \
    qt6-shadertools-dev qt6-shader-baker autoconf automake libtool espeak-ng-data; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  if [ -n "$missing" ]; then
    stamp "installing:$missing"
    $SUDO apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q $missing
  fi
}

# Source packages come from the suite the machine already uses.
add_sources() {
  if apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Version:'; then
    return
  fi
  stamp "adding a deb-src entry for the machine's own suite"
  $SUDO tee /etc/apt/sources.list.d/kelvara-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  $SUDO apt-get update -qq
}

# The unpacked source of a Debian source package, fetched once.
source_of() {
  pkg="$1"
  dir="$(find "$SRC" -maxdepth 1 -type d -name "$pkg-*" | head -1)"
  if [ -z "$dir" ]; then
    (cd "$SRC" && apt-get source -q "$pkg" >"$SRC/$pkg.log" 2>&1) || {
      echo "the source of $pkg could not be fetched:" >&2
      tail -5 "$SRC/$pkg.log" >&2
      return 1
    }
    dir="$(find "$SRC" -maxdepth 1 -type d -name "$pkg-*" | head -1)"
  fi
  echo "$dir"
}

write_toolchain() {
  cat >"$CACHE/toolchain.cmake" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $TARGET-gcc-posix)
set(CMAKE_CXX_COMPILER $TARGET-g++-posix)
set(CMAKE_RC_COMPILER $TARGET-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$TARGET $PREFIX)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
}

# Builds one part of the toolchain once: its source package NAME, the
# function that builds it and that function's arguments. The function runs
# in the part's own build folder, $WORK/NAME, with the unpacked source in
# $dir; all it prints goes to $WORK/NAME.log.
part() {
  name="$1"
  how="$2"
  shift 2
  if [ -f "$WORK/$name.done" ]; then
    return
  fi
  dir="$(source_of "$name")"
  stamp "building $name for Windows"
  started=$(date +%s)
  rm -rf "${WORK:?}/$name"
  mkdir -p "$WORK/$name"
  if ! (cd "$WORK/$name" && "$how" "$@") >"$WORK/$name.log" 2>&1; then
    grep -E "error|Error" "$WORK/$name.log" | head -20 >&2
    tail -10 "$WORK/$name.log" >&2
    return 1
  fi
  stamp "$name built in $(($(date +%s) - started)) s"
  touch "$WORK/$name.done"
}

# A Qt module, shared, configured against the host Qt's tools (moc, rcc,
# qsb, qmlcachegen, ...).
qt_module() {
  cmake -S "$dir" -B . -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$CACHE/toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF "$@" &&
    cmake --build . --parallel "$JOBS" && cmake --install .
}

# A C library by its own configure script, static. Some sources ship
# without their generated configure script.
autotools_library() {
  { [ -x "$dir/configure" ] || (cd "$dir" && autoreconf -fi); } &&
    "$dir/configure" --host=$TARGET --prefix="$PREFIX" --enable-static --disable-shared CC=$TARGET-gcc-posix "$@" &&
    make -j"$JOBS" && make install
}

# SQLite as its amalgamation: made by the host's tools (the full source
# builds and runs helper programs), then compiled for Windows.
sqlite_library() {
  "$dir/configure" --disable-tcl && make sqlite3.c &&
    $TARGET-gcc-posix -O2 -DSQLITE_THREADSAFE=1 -DSQLITE_ENABLE_FTS5 -c sqlite3.c -o sqlite3.o &&
    $TARGET-ar rcs libsqlite3.a sqlite3.o && mkdir -p "$PREFIX/include" "$PREFIX/lib" &&
    cp sqlite3.h sqlite3ext.h "$PREFIX/include/" && cp libsqlite3.a "$PREFIX/lib/"
}

# A CMake library, static.
cmake_library() {
  cmake -S "$dir" -B . -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$CACHE/toolchain.cmake" \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DBUILD_SHARED_LIBS=OFF "$@" &&
    cmake --build . --parallel "$JOBS" && cmake --install .
}

# The speech library alone, static and in a copy of its tree (its build
# does not work out of tree). Its voice data is the host's: the compiled
# data files are the same on any little-endian machine, and compiling them
# would run the Windows program.
espeak_library() {
  cp -r "$dir/." . && ./autogen.sh &&
    ./configure --host=$TARGET --prefix="$PREFIX" --enable-static --disable-shared --without-async --without-mbrola \
      --without-sonic --without-pcaudiolib --without-klatt --without-speechplayer CC=$TARGET-gcc-posix &&
    make -j"$JOBS" src/libespeak-ng.la && mkdir -p "$PREFIX/include/espeak-ng" "$PREFIX/lib" &&
    cp src/include/espeak-ng/*.h "$PREFIX/include/espeak-ng/" && cp src/.libs/libespeak-ng.a "$PREFIX/lib/"
}

toolchain() {
  install_packages
  add_sources
  write_toolchain
  # Debian's source drops the bundled SQLite and wintab.h; Direct2D and
  # DirectWrite 3 and print support fail to link on 6.4.2 with MinGW.
  part qt6-base qt_module -DFEATURE_sql_odbc=OFF -DFEATURE_sql_sqlite=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_printsupport=OFF
  part qt6-shadertools qt_module
  part qt6-declarative qt_module
  # Windows Media Foundation: MinGW names its headers and import libraries
  # in lower case (Qt includes them as Windows spells them), and has no
  # separate mfcore (its functions are in mf).
  ml=/usr/$TARGET/lib
  mkdir -p "$CACHE/case-headers"
  mm="$(source_of qt6-multimedia)"
  grep -rhoE '#include [<"][A-Za-z0-9_]*[A-Z][A-Za-z0-9_]*\.h[>"]' "$mm/src" | sed 's/#include [<"]//;s/[>"]$//' | sort -u |
    while read -r h; do
      lower="$(echo "$h" | tr 'A-Z' 'a-z')"
      if [ ! -f "/usr/$TARGET/include/$h" ] && { [ -f "/usr/$TARGET/include/$lower" ] || [ "${h#Q}" != "$h" ]; }; then
        echo "#include <$lower>" >"$CACHE/case-headers/$h"
      fi
    done
  part qt6-multimedia qt_module -DFEATURE_ffmpeg=OFF -DFEATURE_gstreamer=OFF \
    -DWMF_MF_LIBRARY=$ml/libmf.a -DWMF_MFUUID_LIBRARY=$ml/libmfuuid.a -DWMF_MFPLAT_LIBRARY=$ml/libmfplat.a \
    -DWMF_MFCORE_LIBRARY=$ml/libmf.a -DWMF_PROPSYS_LIBRARY=$ml/libpropsys.a \
    -DCMAKE_CXX_FLAGS="-I$CACHE/case-headers"
  part libsodium autotools_library
  part sqlite3 sqlite_library
  part googletest cmake_library -DBUILD_GMOCK=OFF
  part espeak-ng espeak_library
}

case "${1:-all}" in
toolchain) toolchain ;;
all) toolchain ;;
*)
  echo "usage: $0 [toolchain]" >&2
  exit 2
  ;;
esac
