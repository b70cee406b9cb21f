#!/usr/bin/env bash
# Times the start-up to the main menu with many maps in the player's map file.
#
#   scripts/startup-maps.sh [MAPS...]      default: 1000 4000 16000
#
# For each count it writes a map table of that many maps (ids 1..N, the first two with stars in
# the save of the warm-up run) as the player's map file of a fresh data directory, starts the game
# once to make the save, then starts it again and stops it as soon as the main menu opens, printing
# the seconds until the main menu had opened, the seconds of the whole run (the quit tears down
# every button too) and the peak resident memory of that second run. WUXING_WINDOW=1 uses the hidden
# window (SDL_VIDEODRIVER=offscreen) instead of --headless.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

source scripts/built-game.sh
proto=$(find formats data -name ConfigProtobuf.proto -print -quit 2>/dev/null || true)
if [[ -z $proto ]]; then
  echo "ConfigProtobuf.proto not found under formats/ or data/" >&2
  exit 1
fi
proto_root=$(dirname "$(dirname "$proto")")
proto_rel=${proto#"$proto_root"/}

counts=("$@")
[[ ${#counts[@]} -gt 0 ]] || counts=(1000 4000 16000)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo 'after "screenOpened:mainui" quit' >"$work/to-menu.script"

mode=(--headless)
if [[ ${WUXING_WINDOW:-0} == 1 ]]; then
  mode=()
  export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
fi

printf '%8s %10s %10s %10s\n' maps to-menu-s run-s peak-MB
for count in "${counts[@]}"; do
  data=$work/data-$count
  mkdir -p "$data/tmp"
  awk -v n="$count" 'BEGIN {
    for (i = 1; i <= n; ++i)
      printf "data { key: %d value { id: %d gold: 300 life: 20 limitTowerLv: 1 } }\n", i, i
  }' >"$work/maps.txtpb"
  protoc --encode=ConfigProtobuf.MapDatas -I "$proto_root" "$proto_rel" \
    <"$work/maps.txtpb" >"$data/tmp/mapdatas.bytes"
  # The first run makes the save and the content download; only the second is timed.
  "$game" "${mode[@]}" --data-dir "$data" --assets-dir "$assets" \
    --input-script "$work/to-menu.script" --frames 100000 >"$work/warm.log" 2>&1 ||
    { cat "$work/warm.log" >&2; exit 1; }
  # The verbose log names the scripted step that fires when the menu has opened.
  start=$EPOCHREALTIME
  /usr/bin/time -f '%e %M' -o "$work/time" "$game" "${mode[@]}" -v --data-dir "$data" --assets-dir "$assets" \
    --input-script "$work/to-menu.script" --frames 100000 2>&1 |
    while IFS= read -r line; do
      if [[ $line == *'to-menu.script:1 after'* ]]; then
        echo "$EPOCHREALTIME" >"$work/menu"
      fi
      echo "$line"
    done >"$work/run.log" || { cat "$work/run.log" >&2; exit 1; }
  [[ -s $work/menu ]] || { echo "the main menu never opened; see the log:" >&2; cat "$work/run.log" >&2; exit 1; }
  menu=$(awk -v a="$start" -v b="$(cat "$work/menu")" 'BEGIN { printf "%.2f", b - a }')
  rm -f "$work/menu"
  read -r seconds kilobytes <"$work/time"
  printf '%8d %10s %10s %10d\n' "$count" "$menu" "$seconds" $((kilobytes / 1024))
done
