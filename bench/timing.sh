#!/bin/sh
# End-to-end reaction-time accuracy: the real-window timing check run
# longer (ROUNDS runs of TRIALS trials for each opening), on a quiet
# machine and with every core kept busy, and the table of stored minus true
# reaction times. Needs Xvfb and the test build.
#
#   bench/timing.sh [BUILD_DIR]      ROUNDS=3 TRIALS=98 by default
set -eu
BUILD="${1:-build}"
ROUNDS="${ROUNDS:-3}"
TRIALS="${TRIALS:-98}"
WORK="$(mktemp -d)"
HOGS=""
stop_hogs() {
  for pid in $HOGS; do kill "$pid" 2>/dev/null || true; done
  HOGS=""
}
trap 'stop_hogs; rm -rf "$WORK"' EXIT
export QT_QPA_PLATFORM=xcb KELVARA_TIMING_TRIALS="$TRIALS" HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/home/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
for load in quiet busy; do
  if [ "$load" = busy ]; then
    for _ in $(seq "$(nproc)"); do
      sh -c 'while :; do :; done' &
      HOGS="$HOGS $!"
    done
  fi
  for opening in by_route from_home; do
    round=1
    while [ "$round" -le "$ROUNDS" ]; do
      KELVARA_TIMING_LOG="$WORK/$load.log" xvfb-run -a -s "-screen 0 1280x900x24 -nolisten tcp" \
        "$BUILD/tests/test_realwindow" "--gtest_filter=BothOpenings/RealTiming.*/$opening" >"$WORK/run.txt" 2>&1 ||
        { echo "a $load $opening run failed:" >&2; tail -20 "$WORK/run.txt" >&2; }
      round=$((round + 1))
    done
  done
  stop_hogs
done
/usr/bin/python3 - "$WORK" <<'PY'
import statistics, sys
work = sys.argv[1]
print("%-10s %-6s %6s %9s %8s %9s %8s %8s" % ("opening", "load", "n", "mean ms", "SD ms", "median ms", "p99 ms", "max ms"))
for load in ("quiet", "busy"):
    rows = {}
    try:
        for line in open("%s/%s.log" % (work, load)):
            name, err = line.split()
            rows.setdefault(name, []).append(float(err))
    except FileNotFoundError:
        pass
    for name in ("by_route", "from_home"):
        e = sorted(rows.get(name, []))
        if not e:
            print("%-10s %-6s %6d" % (name, load, 0))
            continue
        p99 = e[min(len(e) - 1, int(0.99 * len(e)))]
        print("%-10s %-6s %6d %+9.2f %8.2f %+9.2f %+8.2f %+8.2f" % (
            name, load, len(e), statistics.mean(e), statistics.pstdev(e), statistics.median(e), p99,
            max(e, key=abs)))
PY
