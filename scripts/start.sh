#!/bin/sh
# Installs what is missing, builds Kelvara and starts it.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
BUILD_DIR="${KELVARA_BUILD_DIR:-build}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Kelvara on a virtual display (xvfb-run)." >&2
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$BUILD_DIR/kelvara" "$@"
fi
exec "$BUILD_DIR/kelvara" "$@"
