#!/usr/bin/env bash
# Remakes the README's pictures under docs/: the home screen, the weapon shop with its gun
# model, the campaign map, level 1-1 in play with raiders in view, and its result screen. Builds the game first, then plays one
# headless script at 640 x 360 on a fresh data folder (fixed seed, so the same pictures).
# Usage: tools/screenshots.sh [BUILD_DIR]   (default build/dev, configured with the dev preset)
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build/dev}
[ -d "$build" ] || cmake --preset dev -S "$repo"
cmake --build "$build" -j6 --target tarnvale
exe=$(find "$build" -name tarnvale -type f -perm -u+x | head -n1)

work=$(mktemp -d "${TMPDIR:-/tmp}/tarnvale-shots.XXXXXX")
trap 'rm -rf "$work"' EXIT
cat >"$work/shots.script" <<'SCRIPT'
wait 2
shot home.png
click ShopButton
# the shop comes after a short loading fade
wait 7
shot shop.png
click BackButton
wait 2
click CompaignButton
# the map too (no ad is ever shown: every request goes unfilled)
wait 4
click MapCell#0
frames 2
shot map.png
click-text 1-1
wait 3
click playButton
# up to the first row of cover, where the raiders come into view, and a little to the left
press W
wait 1.2
release W
wait 4
axis Mouse X -1
frames 20
axis Mouse X 0
frames 1
shot mission.png
kill
kill
kill
# the won announcement comes 2 s after the last kill
wait 5
expect-text MISSION COMPLETED
shot result.png
quit
SCRIPT

mkdir -p "$work/data" "$repo/docs"
(cd "$repo/docs" &&
    "$exe" --headless --script "$work/shots.script" --data-dir "$work/data" --seed 1 --size 640x360)
ls -l "$repo"/docs/{home,shop,map,mission,result}.png
