#!/bin/sh
# Configures and builds Kelvara (Release) in ./build.
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR="${KELVARA_BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
