#!/bin/sh
# Renders the main screens to PNG files in DIR (default: build/screenshots)
# in light and dark theme and in several languages.
set -eu
cd "$(dirname "$0")/.."
BIN="${KELVARA_BUILD_DIR:-build}/kelvara"
OUT="${1:-build/screenshots}"
mkdir -p "$OUT"
DATA="$(mktemp -d)"
trap 'rm -rf "$DATA"' EXIT
# A user past the onboarding with every Schulte size open for the default
# person, so that the larger grids can be chosen as one who earned them.
cat > "$DATA/levels.json" <<'JSON'
{"app":"Kelvara-Backup","format":1,"data":{"kelvara_onboarded":"true","kelvara_level_unlocks_\u0413\u043e\u0441\u0442\u044c":
 "[\"schulte_table:6x6\",\"schulte_table:7x7\",\"schulte_table:8x8\",\"schulte_table:9x9\",\"schulte_table:10x10\"]"}}
JSON
"$BIN" --data-dir "$DATA" --import-backup "$DATA/levels.json" >/dev/null
# Sudoku at its first diagonal level with drawn digits.
SD="$(mktemp -d)"
trap 'rm -rf "$DATA" "$SD"' EXIT
cat > "$SD/sudoku.json" <<'JSON'
{"app":"Kelvara-Backup","format":1,"data":{"kelvara_onboarded":"true","kelvara_sudoku_level_free":"9",
 "kelvara_sudoku_digitmode":"drawn"}}
JSON
"$BIN" --data-dir "$SD" --import-backup "$SD/sudoku.json" >/dev/null
shot() { # name lang extra...
  shot_in "$DATA" "$@"
}
shot_in() { # data-dir name lang extra...
  dir="$1"; name="$2"; lang="$3"; shift 3
  "$BIN" --data-dir "$dir" --lang "$lang" --window-size "${SIZE:-1280x900}" --screenshot "$OUT/$name.png" "$@"
}
for lang in ${LANGS:-en ru es pt hi zh de}; do
  for theme in light dark; do
    flag=""; [ "$theme" = dark ] && flag="--dark"
    shot "home-$lang-$theme" "$lang" --route / $flag
    shot "schulte-intro-$lang-$theme" "$lang" --route /games/schulte $flag
    shot "schulte-config-letters-$lang-$theme" "$lang" --route /games/schulte --click introStart,type_letters $flag
    shot "schulte-config-hanzi-$lang-$theme" "$lang" --route /games/schulte --click introStart,type_letters,script_hanzi $flag
    shot "schulte-play-10-color-$lang-$theme" "$lang" --route /games/schulte --click introStart,size_10,mode_color,configStart $flag
    shot "schulte-result-$lang-$theme" "$lang" --route "/games/schulte?wu=1" --click @solve --virtual-time $flag
  done
done
shot "schulte-help-en" en --route /games/schulte --click introHelp
# A new user: the larger sizes locked with the hint, then a qualifying play
# announced by the level toast.
FRESH="$(mktemp -d)"
STATS="$(mktemp -d)"
trap 'rm -rf "$DATA" "$SD" "$FRESH" "$STATS"' EXIT
for lang in ${LANGS:-en ru zh}; do
  for theme in light dark; do
    flag=""; [ "$theme" = dark ] && flag="--dark"
    rm -rf "${FRESH:?}"/*
    shot_in "$FRESH" "schulte-config-locked-$lang-$theme" "$lang" --route /games/schulte --click introStart $flag
    shot_in "$FRESH" "level-toast-$lang-$theme" "$lang" --route "/games/schulte?wu=1" --click @solve --virtual-time $flag
  done
done
# Home under three profiles, each in its own look. The switch is stored, so
# these use a data folder of their own (the shots that follow keep the
# default profile's light look).
HP="$(mktemp -d)"
trap 'rm -rf "$DATA" "$SD" "$FRESH" "$STATS" "$HP"' EXIT
"$BIN" --data-dir "$HP" --import-backup "$DATA/levels.json" >/dev/null
for lang in ${LANGS:-en ru zh}; do
  for profile in chess kids tavrel; do
    shot_in "$HP" "home-$profile-$lang" "$lang" --route / --profile "$profile"
  done
done
# The first start: every onboarding slide.
for lang in ${LANGS:-en ru zh}; do
  for theme in light dark; do
    flag=""; [ "$theme" = dark ] && flag="--dark"
    clicks=""
    for slide in 1 2 3 4 5; do
      rm -rf "${FRESH:?}"/*
      if [ -z "$clicks" ]; then
        shot_in "$FRESH" "onboarding-$slide-$lang-$theme" "$lang" --route / $flag
        clicks="onboardingNext"
      else
        shot_in "$FRESH" "onboarding-$slide-$lang-$theme" "$lang" --route / --click "$clicks" $flag
        clicks="$clicks,onboardingNext"
      fi
    done
  done
done
# Statistics with ten weeks of play, and with none; settings with a
# profile's sheet; home's profile switcher.
python3 - "$STATS/fixture.json" <<'PY'
import datetime, json, random, sys
random.seed(7)
games = [("schulte_table", "5x5", lambda d: (0, 40 - d * 0.25 + random.uniform(-3, 3))),
         ("n_back", "2", lambda d: (50 + d * 1.5 + random.randint(-10, 10), 120)),
         ("stroop", "medium", lambda d: (60 + d + random.randint(-8, 8), 45 + random.uniform(-5, 5))),
         ("corsi", "forward", lambda d: (5 + d // 5, 60))]
start = datetime.datetime(2026, 10, 1, 9, 0)
sessions = []
for day in range(70):
    for game, level, figures in games:
        if random.random() < 0.4:
            score, t = figures(day)
            at = start + datetime.timedelta(days=day, minutes=random.randint(0, 600))
            sessions.append({"id": "00000000-0000-4000-8000-%012d" % len(sessions), "game_type": game,
                             "score": round(score), "time_seconds": round(t, 1), "difficulty": level,
                             "errors": random.randint(0, 3), "details": {"hits": random.randint(10, 30)},
                             "timestamp": at.strftime("%Y-%m-%dT%H:%M:%S.000Z")})
data = {"kelvara_onboarded": "true", "kelvara_sessions": json.dumps(sessions),
        "kelvara_tokens_v1": json.dumps({"free": 140})}
json.dump({"app": "Kelvara-Backup", "format": 1, "data": data}, open(sys.argv[1], "w"))
PY
"$BIN" --data-dir "$STATS" --import-backup "$STATS/fixture.json" >/dev/null
for lang in ${LANGS:-en ru zh}; do
  for theme in light dark; do
    flag=""; [ "$theme" = dark ] && flag="--dark"
    shot_in "$STATS" "statistics-$lang-$theme" "$lang" --route /statistics $flag
    shot_in "$STATS" "statistics-all-$lang-$theme" "$lang" --route /statistics --click statsScopeAll $flag
    shot_in "$STATS" "statistics-chart-$lang-$theme" "$lang" --route /statistics --click statsCard_schulte_table $flag
    rm -rf "${FRESH:?}"/*
    shot_in "$FRESH" "statistics-empty-$lang-$theme" "$lang" --route /statistics $flag
    shot_in "$STATS" "settings-$lang-$theme" "$lang" --route /settings $flag
    shot_in "$STATS" "settings-sheet-$lang-$theme" "$lang" --route /settings --click profileInfo_students $flag
    shot_in "$STATS" "switcher-$lang-$theme" "$lang" --route / --click profileChip $flag
  done
done
# Each game from the reaction-time and memory sets: its configuration, a
# trial on the games' own clock, and its result.
for lang in ${LANGS:-ru zh hi}; do
  for theme in light dark; do
    flag=""; [ "$theme" = dark ] && flag="--dark"
    for game in choice-rt flanker simon targets stroop stroop-emotional n-back digit-span corsi \
                spatial-span ospan reading-span go-no-go stop-signal inhibition cpt posner ant switching-task; do
      shot "$game-config-$lang-$theme" "$lang" --route "/games/$game" --click introStart $flag
      shot "$game-result-$lang-$theme" "$lang" --route "/games/$game" --click introStart,configStart,@solve \
        --virtual-time $flag
    done
    shot "choice-rt-trial-$lang-$theme" "$lang" --route "/games/choice-rt?wu=1" --click @wait:1900 --virtual-time $flag
    shot "flanker-trial-$lang-$theme" "$lang" --route "/games/flanker?wu=1" --click @wait:1200 --virtual-time $flag
    shot "targets-trial-$lang-$theme" "$lang" --route "/games/targets?wu=1" --click targetsBegin,@wait:700 --virtual-time $flag
    shot "stroop-trial-$lang-$theme" "$lang" --route /games/stroop --click introStart,configStart,@wait:900 --virtual-time $flag
    shot "n-back-dual-trial-$lang-$theme" "$lang" --route "/games/n-back?wu=1&nLevel=2&modality=dual" --click @wait:4500 --virtual-time $flag
    shot "corsi-trial-$lang-$theme" "$lang" --route "/games/corsi?wu=1" --click @wait:1700 --virtual-time $flag
    shot "ospan-trial-$lang-$theme" "$lang" --route /games/ospan --click introStart,configStart,@wait:400 --virtual-time $flag
    shot "reading-span-trial-$lang-$theme" "$lang" --route "/games/reading-span?wu=1" --click @wait:400 --virtual-time $flag
    shot "go-no-go-trial-$lang-$theme" "$lang" --route "/games/go-no-go?wu=1" --click @wait:900 --virtual-time $flag
    shot "inhibition-mixed-config-$lang-$theme" "$lang" --route "/games/inhibition?mode=mixed" $flag
    shot "cpt-trial-$lang-$theme" "$lang" --route /games/cpt --click introStart,configStart,@wait:1600 --virtual-time $flag
    shot "posner-trial-$lang-$theme" "$lang" --route /games/posner --click introStart,configStart,@wait:1300 --virtual-time $flag
    shot "ant-trial-$lang-$theme" "$lang" --route /games/ant --click introStart,configStart,@wait:1400 --virtual-time $flag
    shot "switching-trial-$lang-$theme" "$lang" --route "/games/switching-task?wu=1" --click @wait:600 --virtual-time $flag
    shot "attention-conflict-$lang-$theme" "$lang" --route /games/attention-conflict $flag
    shot "span-$lang-$theme" "$lang" --route /games/span $flag
  done
done
# The decision and planning games and the vocabulary games: configuration,
# a move in play and the result; card sorting and the Tower of London also in the colour-blind
# palette.
CB="$(mktemp -d)"
trap 'rm -rf "$DATA" "$SD" "$FRESH" "$STATS" "$HP" "$CB"' EXIT
cat > "$CB/cb.json" <<'JSON'
{"app":"Kelvara-Backup","format":1,"data":{"kelvara_onboarded":"true","kelvara_colorblind":"true"}}
JSON
"$BIN" --data-dir "$CB" --import-backup "$CB/cb.json" >/dev/null
for lang in ${LANGS:-ru zh hi}; do
  for theme in light dark; do
    flag=""; [ "$theme" = dark ] && flag="--dark"
    for game in hanoi tower-london wcst iowa bart prl; do
      shot "$game-config-$lang-$theme" "$lang" --route "/games/$game" --click introStart $flag
      shot "$game-result-$lang-$theme" "$lang" --route "/games/$game" --click introStart,configStart,@solve \
        --virtual-time $flag
    done
    shot "hanoi-play-$lang-$theme" "$lang" --route "/games/hanoi?wu=1&discs=5" --click peg_0,peg_2,peg_0 --virtual-time $flag
    shot "tower-london-play-$lang-$theme" "$lang" --route "/games/tower-london?wu=1" --click peg_0 --virtual-time $flag
    shot_in "$CB" "tower-london-cb-$lang-$theme" "$lang" --route "/games/tower-london?wu=1&diff=hard" --virtual-time $flag
    shot "wcst-play-$lang-$theme" "$lang" --route /games/wcst --click introStart,configStart,reference_1 --virtual-time $flag
    shot_in "$CB" "wcst-cb-$lang-$theme" "$lang" --route /games/wcst --click introStart,configStart --virtual-time $flag
    shot "iowa-play-$lang-$theme" "$lang" --route /games/iowa --click introStart,configStart,deck_A --virtual-time $flag
    shot "bart-play-$lang-$theme" "$lang" --route /games/bart --click introStart,diff_hard,configStart,bartPump,bartPump,bartPump,bartPump \
      --virtual-time $flag
    shot "prl-play-$lang-$theme" "$lang" --route /games/prl --click introStart,configStart,option_A --virtual-time $flag
    shot "vocab-srs-config-$lang-$theme" "$lang" --route /games/vocab-srs --click introStart $flag
    shot "vocab-srs-words-$lang-$theme" "$lang" --route /games/vocab-srs --click introStart,srsMyWords,@wait:500 \
      --virtual-time $flag
    shot "vocab-srs-answer-$lang-$theme" "$lang" --route "/games/vocab-srs?wu=1" --click srsOption_1 --virtual-time $flag
    shot "vocab-srs-result-$lang-$theme" "$lang" --route "/games/vocab-srs?wu=1&newLimit=5" --click @solve \
      --virtual-time $flag
    for game in semantic-sort cloze; do
      shot "$game-config-$lang-$theme" "$lang" --route "/games/$game" --click introStart $flag
      shot "$game-answer-$lang-$theme" "$lang" --route "/games/$game?wu=1" --click quizOption_0 --virtual-time $flag
      shot "$game-result-$lang-$theme" "$lang" --route "/games/$game?wu=1" --click @solve --virtual-time $flag
    done
    for game in lexical-decision word-pairs mnemonics anagrams; do
      shot "$game-config-$lang-$theme" "$lang" --route "/games/$game" --click introStart $flag
      shot "$game-result-$lang-$theme" "$lang" --route "/games/$game?wu=1" --click @solve --virtual-time $flag
    done
    shot "lexical-decision-answer-$lang-$theme" "$lang" --route "/games/lexical-decision?wu=1" --click ldNonword --virtual-time $flag
    shot "word-pairs-config-translation-$lang-$theme" "$lang" --route /games/word-pairs --click introStart,mode_translation $flag
    shot "word-pairs-study-$lang-$theme" "$lang" --route "/games/word-pairs?wu=1&mode=translation" --click @wait:2300 \
      --virtual-time $flag
    shot "word-pairs-check-$lang-$theme" "$lang" --route "/games/word-pairs?wu=1" --click studyCheck,left_0,right_0,left_1 \
      --virtual-time $flag
    shot "mnemonics-study-$lang-$theme" "$lang" --route "/games/mnemonics?wu=1&mode=numbers&itemCount=30" --click @wait:4100 \
      --virtual-time $flag
    shot "mnemonics-check-$lang-$theme" "$lang" --route "/games/mnemonics?wu=1" --click studyCheck,item_0,item_1,item_2 \
      --virtual-time $flag
    shot "anagrams-play-$lang-$theme" "$lang" --route "/games/anagrams?wu=1&length=7" --click tile_0,tile_1,anagramHintButton \
      --virtual-time $flag
    # Typed answers and speed.
    for game in math-sprint counter number-bonds sdmt trail-making story-recall phonemic-fluency; do
      shot "$game-config-$lang-$theme" "$lang" --route "/games/$game" --click introStart $flag
      shot "$game-result-$lang-$theme" "$lang" --route "/games/$game" --click introStart,configStart,@solve --virtual-time $flag
    done
    shot "math-sprint-play-$lang-$theme" "$lang" --route "/games/math-sprint?wu=1&diff=medium" --click @wait:1200,@step \
      --virtual-time $flag
    shot "counter-play-$lang-$theme" "$lang" --route /games/counter --click introStart,size_6x6,configStart,cell_0 --virtual-time $flag
    shot "number-bonds-play-$lang-$theme" "$lang" --route "/games/number-bonds?wu=1" --click chip_0,chip_1 --virtual-time $flag
    shot "sdmt-play-$lang-$theme" "$lang" --route "/games/sdmt?wu=1" --click @wait:1500,@step --virtual-time $flag
    shot "trail-making-play-$lang-$theme" "$lang" --route "/games/trail-making?wu=1" --click @wait:900,@step,@step,@step \
      --virtual-time $flag
    shot "story-recall-read-$lang-$theme" "$lang" --route /games/story-recall --click introStart,configStart,@wait:3000 \
      --virtual-time $flag
    shot "story-recall-distractor-$lang-$theme" "$lang" --route /games/story-recall \
      --click introStart,configStart,@wait:36000 --virtual-time $flag
    shot "story-recall-recall-$lang-$theme" "$lang" --route /games/story-recall \
      --click introStart,configStart,@wait:36000,storyReady --virtual-time $flag
    shot "phonemic-fluency-play-$lang-$theme" "$lang" --route "/games/phonemic-fluency?wu=1" \
      --click @wait:2000,@step,@wait:3000,@step,@step --virtual-time $flag
    # Proofreading and eye gymnastics.
    for game in proofreading eye-gym; do
      shot "$game-config-$lang-$theme" "$lang" --route "/games/$game" --click introStart $flag
      shot "$game-result-$lang-$theme" "$lang" --route "/games/$game" --click introStart,configStart,@solve --virtual-time $flag
    done
    shot "proofreading-play-$lang-$theme" "$lang" --route "/games/proofreading?wu=1" \
      --click @wait:2400,@step,@step,@step,cell_0,cell_1 --virtual-time $flag
    shot "eye-gym-circle-$lang-$theme" "$lang" --route "/games/eye-gym?wu=1" --click @wait:63500 --virtual-time $flag
    shot "eye-gym-focus-$lang-$theme" "$lang" --route "/games/eye-gym?wu=1" --click @wait:110000 --virtual-time $flag
    shot "eye-gym-palming-$lang-$theme" "$lang" --route "/games/eye-gym?wu=1" --click @wait:150000 --virtual-time $flag
    # Visual memory and visual search.
    for game in memory-matrix picture-pairs visual-search find-differences rmet mental-rotation; do
      shot "$game-config-$lang-$theme" "$lang" --route "/games/$game" --click introStart $flag
    done
    for game in memory-matrix visual-search find-differences mental-rotation; do
      shot "$game-result-$lang-$theme" "$lang" --route "/games/$game?wu=1" --click @solve --virtual-time $flag
    done
    shot "picture-pairs-result-$lang-$theme" "$lang" --route "/games/picture-pairs?wu=1" --click @solve --virtual-time $flag
    shot "rmet-result-$lang-$theme" "$lang" --route /games/rmet --click introStart,trials_9,configStart,@solve \
      --virtual-time $flag
    shot "memory-matrix-show-$lang-$theme" "$lang" --route "/games/memory-matrix?wu=1&size=5" --click @wait:500 \
      --virtual-time $flag
    shot "memory-matrix-input-$lang-$theme" "$lang" --route "/games/memory-matrix?wu=1&size=4" --click @wait:1500,@step,@step \
      --virtual-time $flag
    shot "picture-pairs-preview-$lang-$theme" "$lang" --route "/games/picture-pairs?wu=1&pairsCount=12" --click @wait:500 \
      --virtual-time $flag
    shot "picture-pairs-play-$lang-$theme" "$lang" --route "/games/picture-pairs?wu=1&pairsCount=8" \
      --click @wait:3100,@step,@step,@wait:500,@step --virtual-time $flag
    shot "picture-pairs-banner-$lang-$theme" "$lang" --route /games/picture-pairs \
      --click introStart,configStart,@wait:800,@step,@step,@wait:500,@step,@step,@wait:500,@step,@step,@wait:500,@step,@step,@wait:500 \
      --virtual-time $flag
    shot "visual-search-play-$lang-$theme" "$lang" --route "/games/visual-search?wu=1&diff=hard" --click @wait:800,@step \
      --virtual-time $flag
    shot "find-differences-play-$lang-$theme" "$lang" --route "/games/find-differences?wu=1&diffCount=5" \
      --click @wait:900,@step,@step --virtual-time $flag
    shot "rmet-play-$lang-$theme" "$lang" --route /games/rmet --click introStart,configStart,@wait:1500,rmetOption_0 \
      --virtual-time $flag
    shot "mental-rotation-play-$lang-$theme" "$lang" --route "/games/mental-rotation?wu=1&diff=medium" \
      --click @wait:1500,rotationOption_0 --virtual-time $flag
    # Puzzles: number patterns, triples, sudoku and the goods sort.
    for game in pattern set-game sudoku goods-sort; do
      shot "$game-config-$lang-$theme" "$lang" --route "/games/$game" --click introStart $flag
      shot "$game-result-$lang-$theme" "$lang" --route "/games/$game?wu=1" --click @solve --virtual-time $flag
    done
    shot "pattern-play-$lang-$theme" "$lang" --route "/games/pattern?wu=1&diff=hard" --click @wait:500 --virtual-time $flag
    shot "set-game-play-$lang-$theme" "$lang" --route "/games/set-game?wu=1" --click card_0,card_1,card_2 --virtual-time $flag
    shot "sudoku-play-6-$lang-$theme" "$lang" --route "/games/sudoku?wu=1" --click @step,@step,@step --virtual-time $flag
    shot "sudoku-over-$lang-$theme" "$lang" --route "/games/sudoku?wu=1" \
      --click cell_0,cell_1,cell_2,cell_3,cell_4,cell_5,pad_1,pad_2,pad_3,pad_4 --virtual-time $flag
    for style in candy rainbow pastel neon elegant; do
      shot_in "$SD" "sudoku-diagonal-$style-$lang-$theme" "$lang" --route /games/sudoku \
        --click introStart,style_$style,configStart,@step,@step,@step --virtual-time $flag
    done
    for set in drinks food toys mix; do
      shot "goods-sort-play-$set-$lang-$theme" "$lang" --route /games/goods-sort \
        --click introStart,set_$set,configStart,@step,@step --virtual-time $flag
    done
  done
done
# Programmes, the assessment, achievements and the shop, on a fixed day: a
# Wednesday (the rest day) for home's row, with a warm-up streak, the
# battery three days ago (its cooldown) and an assessment two days ago; a
# Tuesday for the runs. Their own data folder: the profile switch is stored.
PR="$(mktemp -d)"
trap 'rm -rf "$DATA" "$SD" "$FRESH" "$STATS" "$HP" "$CB" "$PR"' EXIT
cat > "$PR/programmes.json" <<'JSON'
{"app":"Kelvara-Backup","format":1,"data":{"kelvara_onboarded":"true",
 "kelvara_warmup_history":"[{\"date\":\"2026-12-14\",\"track\":\"training\",\"completed\":true,\"total_score\":50},{\"date\":\"2026-12-15\",\"track\":\"training\",\"completed\":true,\"total_score\":55},{\"date\":\"2026-12-13\",\"track\":\"financial-battery\",\"completed\":true,\"total_score\":30}]",
 "kelvara_assessment_history":"[{\"date\":\"2026-12-14\",\"completed\":true}]"}}
JSON
"$BIN" --data-dir "$PR" --import-backup "$PR/programmes.json" >/dev/null
W=@wait:3600
N=bridgeStartNow
WARMUP="warmupCard,@solve,$W,$N,@solve,$W,$N,@solve,$W,$N,@solve,$W"
ASSESS="assessmentCard,@solve,$W,$N,@solve,$W,$N,@solve,$W,$N,@start,@solve,$W,$N,@start,@solve,$W,$N,@solve,$W"
ASSESS="$ASSESS,$N,@solve,$W,$N,@solve,$W,$N,@solve,$W,$N,@solve,$W,$N,@solve,$W,$N,@start,@solve,$W"
for lang in ${LANGS:-en ru hi zh}; do
  for profile in tavrel chess kids; do
    shot_in "$PR" "home-row-$profile-$lang" "$lang" --route / --profile "$profile" --now 2026-12-16T08:00:00Z
  done
  for theme in light dark; do
    flag=""; [ "$theme" = dark ] && flag="--dark"
    shot_in "$PR" "warmup-bridge-$lang-$theme" "$lang" --route / --profile kids --now 2026-12-15T08:00:00Z \
      --click "warmupCard,@solve,$W" --virtual-time $flag
    shot_in "$PR" "warmup-complete-$lang-$theme" "$lang" --route / --profile kids --now 2026-12-15T08:00:00Z \
      --click "$WARMUP" --virtual-time $flag
    shot_in "$PR" "assessment-result-$lang-$theme" "$lang" --route / --profile students --now 2026-12-15T08:00:00Z \
      --click "$ASSESS" --virtual-time $flag
    shot_in "$PR" "achievements-$lang-$theme" "$lang" --route /achievements $flag
    shot_in "$PR" "shop-$lang-$theme" "$lang" --route /shop $flag
  done
done
echo "Screenshots in $OUT"
