#!/bin/sh
# Builds the libFuzzer targets of fuzz/ (clang, core library only, in
# ./build-fuzz) and fuzzes each for the given number of seconds (default 20),
# each run a CTest test (fuzz/run.sh): it fails on any crash, sanitizer
# report, broken invariant or slow input, and keeps the input in
# build-fuzz/fuzz/findings/<target>/.
#
#   ./scripts/fuzz.sh          short run (test.sh)
#   ./scripts/fuzz.sh 600      ten minutes per target
set -eu
cd "$(dirname "$0")/.."
export KELVARA_FUZZ_SECONDS="${1:-20}"
BUILD_DIR="${KELVARA_FUZZ_BUILD_DIR:-build-fuzz}"
CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVARA_FUZZ=ON >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
cd "$BUILD_DIR"
ctest --verbose --parallel "$(nproc)" --timeout $((KELVARA_FUZZ_SECONDS + 300))
