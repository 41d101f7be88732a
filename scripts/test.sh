#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# The include graph must follow the link graph: no cycle, no include against the layers.
scripts/check-includes.py
# Every C++ file is formatted by the repository's .clang-format.
scripts/check-format.sh
LANTERN_WERROR=ON scripts/build.sh
BUILD_DIR="${BUILD_DIR:-build}"
# Every QML module passes qmllint: a warning fails the run.
cmake --build "$BUILD_DIR" --target all_qmllint
QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 300 -j "$(nproc)"
# The same suite under Clang's address and undefined-behaviour sanitizers, then a short run of
# every fuzzer (LANTERN_SKIP_SANITIZE=1 leaves this out for a quick local run).
if [ "${LANTERN_SKIP_SANITIZE:-0}" != "1" ]; then
  scripts/sanitize.sh
fi
