#!/usr/bin/env bash
# Installs what is missing, builds both presets (GCC release and clang sanitizers) and runs every test.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
jobs=$(nproc 2>/dev/null || echo 4)

stage() {
  local name=$1; shift
  local start=$SECONDS
  echo "==> $name"
  "$@"
  echo "==> $name: $((SECONDS - start)) s"
}

stage "install dependencies" bash scripts/install-deps.sh
for preset in release asan; do
  stage "configure $preset" cmake --preset "$preset" >/dev/null
  stage "build $preset" cmake --build --preset "$preset" -j "$jobs"
  stage "test $preset" ctest --preset "$preset"
done
