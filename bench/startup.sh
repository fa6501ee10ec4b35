#!/bin/sh
# The program's start against a bare Qt Quick window of the same size, run
# by run in pairs (offscreen): the time to the first frame of home and the
# peak memory, with no sessions stored and with 100,000.
#
#   bench/startup.sh [BUILD_DIR]      RUNS=11 by default
set -eu
BUILD="${1:-build}"
RUNS="${RUNS:-11}"
export QT_QPA_PLATFORM=offscreen KELVARA_STARTUP_REPORT=quit
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# Two data folders past the onboarding: one empty, one with a long history.
python3 - "$WORK" <<'PY'
import json, sys
work = sys.argv[1]
types = ["schulte_table", "stroop", "n_back", "flanker", "sudoku", "corsi", "cpt", "bart"]
sessions = [{"id": "00000000-0000-4000-8000-%012d" % i, "game_type": types[i % 8], "score": 20 + i % 13,
             "time_seconds": 10 + (i % 97) * 0.73, "difficulty": "5x5", "errors": i % 3,
             "details": {"hits": 23, "errors": i % 3}, "timestamp": "2026-12-01T10:00:00.000Z"}
            for i in range(100000)]
for name, data in (("empty", {}), ("full", {"kelvara_sessions": json.dumps(sessions)})):
    data["kelvara_onboarded"] = "true"
    json.dump({"app": "Kelvara-Backup", "format": 1, "data": data}, open("%s/%s.json" % (work, name), "w"))
PY
for name in empty full; do
  "$BUILD/kelvara" --data-dir "$WORK/$name" --import-backup "$WORK/$name.json" >/dev/null
done

# "first frame after N ms; peak memory M MB" -> "N M"
figures() { sed -n 's/.*first frame after \([0-9]*\) ms; peak memory \([0-9.]*\) MB.*/\1 \2/p'; }
: > "$WORK/runs"
i=0
while [ "$i" -lt "$RUNS" ]; do
  bare=$("$BUILD/bench/bench_bare_window" 2>&1 | figures)
  empty=$("$BUILD/kelvara" --data-dir "$WORK/empty" --window-size 1280x900 2>&1 | figures)
  full=$("$BUILD/kelvara" --data-dir "$WORK/full" --window-size 1280x900 2>&1 | figures)
  echo "$bare $empty $full" >> "$WORK/runs"
  i=$((i + 1))
done
python3 - "$WORK/runs" <<'PY'
import statistics, sys
rows = [list(map(float, l.split())) for l in open(sys.argv[1]) if len(l.split()) == 6]
col = lambda k: [r[k] for r in rows]
med = lambda k: statistics.median(col(k))
ratio = lambda a, b: statistics.median([r[a] / r[b] for r in rows])
print("runs: %d (paired, offscreen, 1280x900)" % len(rows))
print("                      first frame    peak memory")
print("bare window           %7.0f ms    %7.1f MB" % (med(0), med(1)))
print("home, no sessions     %7.0f ms    %7.1f MB" % (med(2), med(3)))
print("home, 100,000         %7.0f ms    %7.1f MB" % (med(4), med(5)))
print("home / bare           %7.2fx      %7.2fx" % (ratio(2, 0), ratio(3, 1)))
print("100,000 / none        %7.2fx      %7.2fx" % (ratio(4, 2), ratio(5, 3)))
PY
