#!/bin/sh
# Builds Kelvara and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (Debug, in ./build-asan) and runs the suite
# there. Any memory error, leak or undefined behaviour fails the test that
# met it; only memory that Qt's own libraries allocated and left behind at
# exit is not reported (tests/sanitizers/lsan.supp).
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR="${KELVARA_ASAN_BUILD_DIR:-build-asan}"
# Exported before the build too: the build runs the icon renderer and lists
# the tests, both instrumented. Allocation stacks are one caller deep so that
# a suppression can only match memory a Qt library allocated itself; for
# whole stacks, run a failing test again with malloc_context_size=30.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:malloc_context_size=2:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
ROOT="$(pwd)"
export LSAN_OPTIONS="suppressions=$ROOT/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The crash test starts and kills a saving child process over and over; a
# quarter of its cycles keeps it well inside its time limit here.
export KELVARA_CRASH_CYCLES=50

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVARA_SANITIZE=ON >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
cd "$BUILD_DIR"
# Left out, as they check packaging and sources rather than running code,
# and the normal build runs them: debian_package (packs the build into a .deb
# and checks its files; the program it starts is the one the Cli tests run
# here), qmllint and clang_format.
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 -E '^(debian_package|qmllint|clang_format)$'
