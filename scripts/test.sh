#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# The include graph must follow the link graph: no cycle, no include against the layers.
scripts/check-includes.py
scripts/build.sh
BUILD_DIR="${BUILD_DIR:-build}"
# Every QML module passes qmllint: a warning fails the run.
cmake --build "$BUILD_DIR" --target all_qmllint
QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 300 -j "$(nproc)"
