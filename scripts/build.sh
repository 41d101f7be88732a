#!/usr/bin/env bash
# Configures and builds everything into build/ (or $BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
# LANTERN_WERROR=ON (as scripts/test.sh sets it) makes a warning in the app's own sources an error;
# without it the build keeps what it was configured with, so no switch forces a rebuild.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  ${LANTERN_WERROR:+-DLANTERN_WERROR="$LANTERN_WERROR"} >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
