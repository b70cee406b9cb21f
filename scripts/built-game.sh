# Sourced by the timed scripts: the built game and its packed content, from WUXING_BUILD
# (default build/release), or a hint and exit 1 when either is missing.
build=${WUXING_BUILD:-build/release}
game=$build/app/wuxing-td
assets=$build/assets
if [[ ! -x $game || ! -d $assets ]]; then
  echo "build the game first: cmake --build --preset release --target wuxing-td content_assets" >&2
  exit 1
fi
