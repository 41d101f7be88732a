#!/usr/bin/env bash
# Writes a screenshot of both mode menus and of every registered panel at a small phone, a large
# phone, a phone in landscape and a tablet into a folder, for looking at every view as a player
# would. Extra arguments go to the app (for example --server http://127.0.0.1:PORT/).
#
#   scripts/screenshots.sh OUT_DIR [app options...]
#
# Files are named <view>-<width>x<height>.png. The app runs offscreen, three at a time, each with
# a fresh private directory.
set -euo pipefail
cd "$(dirname "$0")/.."
OUT="${1:?usage: scripts/screenshots.sh OUT_DIR [app options...]}"
shift
BUILD_DIR="${BUILD_DIR:-build}"
APP="$BUILD_DIR/skarveld-lantern"
[ -x "$APP" ] || scripts/build.sh
mkdir -p "$OUT"
SIZES=(360x640 450x800 800x450 1200x1600)
WORK="$(mktemp -d -t lantern-shots.XXXXXX)"
trap 'rm -rf "$WORK"' EXIT
export QT_QPA_PLATFORM=offscreen

mapfile -t PANELS < <("$APP" --data-dir "$WORK/list" --list-panels)

shot() { # name size app-arguments...
  local name="$1" size="$2"
  shift 2
  if "$APP" --data-dir "$WORK/$name-$size" --window-size "$size" --screenshot "$OUT/$name-$size.png" \
      --screenshot-delay 1500 "$@" >"$WORK/$name-$size.log" 2>&1; then
    echo "$OUT/$name-$size.png"
  else
    echo "failed: $name at $size (log: $WORK/$name-$size.log)" >&2
    cat "$WORK/$name-$size.log" >&2
    return 1
  fi
}

jobs=()
status=0
for size in "${SIZES[@]}"; do
  shot menu-pve "$size" --mode pve "$@" &
  jobs+=($!)
  shot menu-pvp "$size" --mode pvp "$@" &
  jobs+=($!)
  for panel in "${PANELS[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge 3 ]; do sleep 0.2; done
    shot "$panel" "$size" --open "$panel" "$@" &
    jobs+=($!)
  done
  for job in "${jobs[@]}"; do wait "$job" || status=1; done
  jobs=()
done
exit $status
