#!/usr/bin/env bash
# Soak run: the game in a hidden window (software GL is fine) while a script of taps plays
# battles over and over, as a player would: from the main menu to level 1 or 2 (in turn), four
# towers built on the first bases, the first wave called, the battle played to its game-over
# screen, a restart played out the same way, and back to the main menu.
#
#   scripts/soak-battles.sh [SECONDS] [SAMPLE_EVERY]      defaults: 7200 and 60
#
# Prints one line per sample (seconds since start, VmRSS in MB, battles ended so far), then
# the growth of the resident memory from the sample at ten minutes (or the first sample, for
# shorter runs) to the end, the effect pool's size each time a battle was left (its first,
# largest and last figure), and the log's errors. Exits non-zero when the game ends early,
# the growth is 5 % or more, or the log holds an error. The input script and the game's log
# stay in the folder printed at the start (WUXING_SOAK_DIR sets it).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

duration=${1:-7200}
every=${2:-60}
source scripts/built-game.sh

out=${WUXING_SOAK_DIR:-$(mktemp -d /tmp/wuxing-soak.XXXXXX)}
mkdir -p "$out/data"
echo "soak folder: $out"

hud="@Canvas/UIRoot/BattleMainUI(Clone)"
build_first="$hud/TowerMenu/Row/Tower1"
wave="$hud/WaveControl/WaveBtn(Clone)"
over="@Canvas/UIRoot/GameOverUI(Clone)/Panel"

# A battle lasts at most about five minutes at the window's 30 frames a second; two a cycle.
# Enough cycles for the duration; the run is ended by this script, not by the input.
cycles=$((duration / 300 + 4))
script=$out/battles.script
{
  echo '# written by scripts/soak-battles.sh'
  for ((k = 1; k <= cycles; ++k)); do
    # Level 2 opens once level 1 has been won; the first cycle plays level 1 twice.
    if ((k % 2 == 1)); then level=0; else level=1; fi
    echo "after \"screenOpened:mainui\" x$k +20 tap @gamemap(Clone)/row0/levelBtn[$level]"
    for battle in $((2 * k - 1)) $((2 * k)); do
      at="after \"screenOpened:battlemainui\" x$battle"
      # The first free base each time: a base built on leaves the list.
      for base in 0 1 2 3; do
        echo "$at +$((30 + 25 * base)) tap @towerHolder"
        echo "$at +$((40 + 25 * base)) tap $build_first"
      done
      echo "$at +150 tap $wave"
      echo "$at +1 expect \"screenOpened:gameoverui\" within 12000"
    done
    echo "after \"screenOpened:gameoverui\" x$((2 * k - 1)) +45 tap $over/RestartBtn"
    echo "after \"screenOpened:gameoverui\" x$((2 * k)) +45 tap $over/MenuBtn"
  done
} >"$script"

export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
"$game" --verbose --data-dir "$out/data" --assets-dir "$assets" --input-script "$script" >"$out/game.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

rss_mb() {
  awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status" 2>/dev/null
}
# The game-over screens reached: the input script logs the step it plays on each.
battles() {
  grep -c '^input script: .* after "screenOpened:gameoverui"' "$out/game.log" || true
}

printf '%8s %8s %8s\n' seconds RSS-MB battles
start=$SECONDS
baseline=
baseline_at=$((duration > 600 ? 600 : every))
last=
while ((SECONDS - start < duration)); do
  sleep "$every"
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the game ended after $((SECONDS - start)) s; see $out/game.log" >&2
    tail -5 "$out/game.log" >&2
    exit 1
  fi
  last=$(rss_mb)
  elapsed=$((SECONDS - start))
  printf '%8d %8s %8d\n' "$elapsed" "$last" "$(battles)"
  if [[ -z $baseline ]] && ((elapsed >= baseline_at)); then
    baseline=$last
  fi
done
# Ending the game mid-battle fails the expectation that battle's script line is waiting on,
# so only the log written before the end is checked for errors.
logged=$(wc -l <"$out/game.log")
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
trap - EXIT

growth=$(awk -v a="$baseline" -v b="$last" 'BEGIN { printf "%.2f", (b - a) * 100 / a }')
echo "resident memory: $baseline MB at $baseline_at s, $last MB at the end: growth $growth %"
pool=$(sed -n 's/.*battle left: the effect pool holds \([0-9]*\) objects.*/\1/p' "$out/game.log")
if [[ -n $pool ]]; then
  first=$(head -n 1 <<<"$pool")
  largest=$(sort -n <<<"$pool" | tail -n 1)
  final=$(tail -n 1 <<<"$pool")
  left=$(wc -l <<<"$pool")
  echo "effect pool on leaving a battle: first $first, largest $largest, last $final objects, $left battles left"
fi
echo "battles ended: $(battles); wins: $(grep -c 'you win' "$out/game.log" || true)"
errors=$(head -n "$logged" "$out/game.log" | grep -ci 'error' || true)
echo "log lines with an error: $errors"
status=0
if [[ $errors != 0 ]]; then
  head -n "$logged" "$out/game.log" | grep -i 'error' | head -5 >&2
  status=1
fi
if awk -v g="$growth" 'BEGIN { exit !(g >= 5) }'; then
  echo "memory grew by 5 % or more" >&2
  status=1
fi
exit $status
