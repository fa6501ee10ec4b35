#!/bin/sh
# Installs what is missing, builds Kelvara with its tests and runs them all;
# then the suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# and a short run of every fuzz target.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
BUILD_DIR="${KELVARA_BUILD_DIR:-build}"
(cd "$BUILD_DIR" && ctest --output-on-failure --parallel "$(nproc)" --timeout 300)
./scripts/sanitize.sh
./scripts/fuzz.sh 20
