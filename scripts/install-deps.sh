#!/bin/sh
# Installs what Kelvara needs to build, run and test on Debian 12, skipping
# what is already there. Run as root (or with sudo available).
set -eu

PACKAGES="build-essential cmake ninja-build ccache git pkg-config file dpkg-dev
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-shapes qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtquick-dialogs
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qttest
  qt6-multimedia-dev qt6-svg-dev
  qt6-l10n-tools qt6-tools-dev libgl-dev
  libsodium-dev libsqlite3-dev libespeak-ng-dev googletest libgtest-dev
  clang clang-format libclang-rt-14-dev llvm xvfb xauth xdotool x11-xkb-utils libx11-dev libxext-dev libxtst-dev fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji fonttools python3-munkres minisign
  hunspell hunspell-ru hunspell-es hunspell-pt-pt hunspell-pt-br hunspell-de-de hunspell-hi wamerican rime-data-pinyin-simp"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

if [ -n "$missing" ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  # shellcheck disable=SC2086
  $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
