#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over the app's sources. The build's compile
# database is GCC's; Clang is given a copy without the flags only GCC knows (-fcoroutines, ...).
# Usage: scripts/clang-tidy.sh [FILE-REGEX ...]   (default: every source under src/)
# Needs a configured and built tree in build/ (or $BUILD_DIR): the generated headers must exist.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
TIDY_DIR="$BUILD_DIR/clang-tidy"
mkdir -p "$TIDY_DIR"
python3 - "$BUILD_DIR/compile_commands.json" "$TIDY_DIR/compile_commands.json" <<'PY'
import json
import shlex
import sys

GCC_ONLY = {"-fcoroutines", "-mno-direct-extern-access", "-fno-direct-access-external-data"}
entries = json.load(open(sys.argv[1], encoding="utf-8"))
for entry in entries:
    if "arguments" in entry:
        entry["arguments"] = [a for a in entry["arguments"] if a not in GCC_ONLY]
    else:
        entry["command"] = " ".join(shlex.quote(a) for a in shlex.split(entry["command"]) if a not in GCC_ONLY)
json.dump(entries, open(sys.argv[2], "w", encoding="utf-8"), indent=1)
PY
if [ $# -eq 0 ]; then
  set -- "$PWD/src/"
fi
exec run-clang-tidy -quiet -j "${JOBS:-4}" -p "$TIDY_DIR" "$@"
