#!/usr/bin/env bash
# Soak run: the game in a hidden window (software GL is fine) while a script of taps opens the
# settings screen, switches through every language a few frames apart, closes it and opens it
# again, over and over. The resident memory of the game is sampled from /proc and printed.
#
#   scripts/soak-languages.sh [SECONDS] [SAMPLE_EVERY]      defaults: 600 and 30
#
# Prints one line per sample (seconds since start, VmRSS in MB), then the growth after the
# first minute (or after the first sample, for runs of a minute or less). Exits non-zero when
# the game ends early or the growth is 10 % or more. The input script and the game's log stay
# in the folder printed at the start (WUXING_SOAK_DIR sets it).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

duration=${1:-600}
every=${2:-30}
source scripts/built-game.sh

out=${WUXING_SOAK_DIR:-$(mktemp -d /tmp/wuxing-soak.XXXXXX)}
mkdir -p "$out/data"
echo "soak folder: $out"

# The widgets by their place in the screen hierarchy: the main menu's settings button, the
# settings screen's close button and its sixteen language toggles.
settings="@Canvas/UIRoot/MainUI(Clone)/TopBar/SetBtn"
panel="@Canvas/UIRoot/SetUI(Clone)/Panel"
close="$panel/Header/CloseBtn"
toggles=()
for lang in zh en de fr it es ru tr th id vi ja ko ar pt zhtw; do
  toggles+=("$panel/LangCard/Grid/Lang_$lang")
done

# One cycle opens the settings screen (its k-th opening), taps the toggles four frames apart,
# closes it and taps the settings button again. Enough cycles for the duration at 60 frames a
# second; the run is ended by this script, not by the input.
script=$out/languages.script
cycle_frames=$((10 + 4 * ${#toggles[@]} + 20))
cycles=$((duration * 60 / cycle_frames + 10))
{
  echo '# written by scripts/soak-languages.sh'
  echo 'after "screenOpened:mainui" +10 tap '"$settings"
  for ((k = 1; k <= cycles; ++k)); do
    for ((i = 0; i < ${#toggles[@]}; ++i)); do
      echo "after \"screenOpened:setui\" x$k +$((10 + 4 * i)) tap ${toggles[i]}"
    done
    echo "after \"screenOpened:setui\" x$k +$((cycle_frames - 10)) tap $close"
    echo "after \"screenOpened:setui\" x$k +$cycle_frames tap $settings"
  done
} >"$script"

export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
"$game" --data-dir "$out/data" --assets-dir "$assets" --input-script "$script" >"$out/game.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

rss_mb() {
  awk '/^VmRSS:/ { printf "%d", $2 / 1024 }' "/proc/$pid/status" 2>/dev/null
}

printf '%8s %8s\n' seconds RSS-MB
start=$SECONDS
baseline=
baseline_at=$((duration > 60 ? 60 : every))
last=
while ((SECONDS - start < duration)); do
  sleep "$every"
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the game ended after $((SECONDS - start)) s; see $out/game.log" >&2
    exit 1
  fi
  last=$(rss_mb)
  elapsed=$((SECONDS - start))
  printf '%8d %8d\n' "$elapsed" "$last"
  if [[ -z $baseline ]] && ((elapsed >= baseline_at)); then
    baseline=$last
  fi
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

echo "cycles written: $cycles (each opens the settings screen and taps ${#toggles[@]} languages)"
awk -v a="$baseline" -v b="$last" 'BEGIN {
  growth = (b - a) * 100.0 / a
  printf "after the first minute: %d MB -> %d MB (%+.1f %%)\n", a, b, growth
  exit growth >= 10 ? 1 : 0
}'
