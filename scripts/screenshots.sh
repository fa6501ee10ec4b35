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
shot() { # name lang extra...
  name="$1"; lang="$2"; shift 2
  "$BIN" --data-dir "$DATA" --lang "$lang" --window-size "${SIZE:-1280x900}" --screenshot "$OUT/$name.png" "$@"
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
trap 'rm -rf "$DATA" "$FRESH"' EXIT
for lang in ${LANGS:-en ru zh}; do
  for theme in light dark; do
    flag=""; [ "$theme" = dark ] && flag="--dark"
    rm -rf "${FRESH:?}"/*
    DATA="$FRESH" shot "schulte-config-locked-$lang-$theme" "$lang" --route /games/schulte --click introStart $flag
    DATA="$FRESH" shot "level-toast-$lang-$theme" "$lang" --route "/games/schulte?wu=1" --click @solve --virtual-time $flag
  done
done
# Home under three profiles, each in its own look (the switch is stored, so
# these come last).
for lang in ${LANGS:-en ru zh}; do
  for profile in chess kids tavrel; do
    shot "home-$profile-$lang" "$lang" --route / --profile "$profile"
  done
done
echo "Screenshots in $OUT"
