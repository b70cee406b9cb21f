#!/usr/bin/env bash
# Times the cold start to the main menu (targets: under 300 ms headless, under 600 ms in the
# window).
#
#   scripts/bench-startup.sh [N]      default: 10 runs of each mode
#
# Runs the built game N times headless (--headless) and N times in the hidden window
# (SDL_VIDEODRIVER=offscreen), each with a fresh data directory, so every run copies the content
# and makes a new save as a first start does. The input script quits in the frame after the main
# menu reported it had opened. Prints the minimum, median and maximum wall time of the whole
# process (start to exit) in milliseconds, and the machine's load, since other work on the
# machine slows every run. The -warm rows start from a data directory one run has already
# filled, as every start after the first does.
#
# Measured on the development machine, release build, 4 runs each, the machine otherwise quiet
# (load 0.9 before), median (min - max) in ms:
#   headless       464 (428 - 487)       window        9158 (9119 - 9185)
#   headless-warm   89 (83 - 106)        window-warm    456 (425 - 496)
# A first start copies the content's 132 bundles into the data folder one at a time, each taking
# two frames (its read counts as done only from the frame after the update first waits for it,
# as a download does), so the main menu opens in frame 262: unpaced headless that is about
# 0.25 s of work plus 0.2 s of fsync (two atomic writes a bundle: the bundle and the stored
# list, each synced with its folder); in the window the frames are paced at 30 a second, so
# 262 frames take 8.7 s whatever the machine.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

runs=${1:-10}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [RUNS]" >&2; exit 2; }
source scripts/built-game.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo 'after "screenOpened:mainui" quit' >"$work/to-menu.script"

# Milliseconds of one run of the game in a fresh data directory (with WARM=1: one the game has
# already started from once, so the content is stored and only checked); the run must succeed.
one_run() {
  local data
  data=$(mktemp -d "$work/data.XXXXXX")
  if [[ ${WARM:-0} == 1 ]]; then
    "$game" "$@" --data-dir "$data" --assets-dir "$assets" --input-script "$work/to-menu.script" \
      --frames 100000 >"$work/run.log" 2>&1 || { cat "$work/run.log" >&2; exit 1; }
  fi
  local start=$EPOCHREALTIME
  if ! "$game" "$@" --data-dir "$data" --assets-dir "$assets" --input-script "$work/to-menu.script" \
      --frames 100000 >"$work/run.log" 2>&1; then
    echo "the game failed ($*); its log:" >&2
    cat "$work/run.log" >&2
    exit 1
  fi
  local end=$EPOCHREALTIME
  rm -rf "$data"
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f\n", (b - a) * 1000 }'
}

# "min median max" of the numbers on standard input.
summary() {
  sort -n | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%8.1f %8.1f %8.1f", v[1], m, v[NR] }'
}

echo "load before: $(uptime | sed 's/.*load average: //')"
printf '%-14s %5s %8s %8s %8s %8s\n' mode runs min-ms median-ms max-ms target
for mode in headless window headless-warm window-warm; do
  : >"$work/times"
  warm=0
  [[ $mode == *-warm ]] && warm=1
  for ((i = 0; i < runs; ++i)); do
    if [[ $mode == headless* ]]; then
      WARM=$warm one_run --headless >>"$work/times"
    else
      WARM=$warm SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy one_run >>"$work/times"
    fi
  done
  target=300
  [[ $mode == window* ]] && target=600
  printf '%-14s %5d %s %8d\n' "$mode" "$runs" "$(summary <"$work/times")" "$target"
done
echo "load after: $(uptime | sed 's/.*load average: //')"
