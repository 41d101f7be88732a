#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
BUILD_DIR="${BUILD_DIR:-build}"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 300 -j "$(nproc)"
# The same suite under Clang's address and undefined-behaviour sanitizers, then a short run of
# every fuzzer (LANTERN_SKIP_SANITIZE=1 leaves this out for a quick local run).
if [ "${LANTERN_SKIP_SANITIZE:-0}" != "1" ]; then
  scripts/sanitize.sh
fi
