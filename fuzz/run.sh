#!/bin/sh
# One fuzz run as a test: runs a libFuzzer target for $KELVARA_FUZZ_SECONDS
# (default 20) on its corpus in the build folder, a copy of the seeds in
# fuzz/corpus/<target> plus what earlier runs found, and fails on any crash,
# sanitizer report, broken invariant or input slower than 30 s. The input
# that did it is kept in findings/<target>/ of the build folder.
#   run.sh <fuzzer executable> <target> <source folder> <build folder>
set -eu
fuzzer=$1 target=$2 source=$3 build=$4
seconds="${KELVARA_FUZZ_SECONDS:-20}"
corpus="$build/corpus/$target"
findings="$build/findings/$target"
log="$build/$target.log"
mkdir -p "$corpus" "$findings"
cp "$source/corpus/$target"/* "$corpus"/
dict=""
if [ -f "$source/$target.dict" ]; then dict="-dict=$source/$target.dict"; fi
before=$(find "$corpus" -type f | wc -l)
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# shellcheck disable=SC2086
if ! "$fuzzer" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" $dict "$corpus" >"$log" 2>&1; then
  grep -v -E '^#[0-9]+ +(NEW|REDUCE|pulse|RELOAD)' "$log" | tail -80
  echo "$target failed; the input is kept in $findings/, the whole log in $log"
  exit 1
fi
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
slowest=$(sed -n 's/^stat::slowest_unit_time_sec: *//p' "$log")
echo "$target: $runs runs in $seconds s, corpus $before -> $(find "$corpus" -type f | wc -l) inputs, slowest input $slowest s"
