#!/usr/bin/env bash
# Installs what is missing, builds, starts the local content server on 127.0.0.1 and the app
# against it. Extra arguments go to the app (for example --screenshot shot.png).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
BUILD_DIR="${BUILD_DIR:-build}"
SERVER_LOG="$(mktemp -t lantern-server.XXXXXX.log)"
# The item shop answers only requests that carry its key: one made for this run, given to both.
SHOP_KEY="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
coproc SERVER { exec "$BUILD_DIR/tools/contentserver/lantern-content-server" --port 0 --shop-api-key "$SHOP_KEY" 2>"$SERVER_LOG"; }
trap 'kill "$SERVER_PID" 2>/dev/null || true' EXIT
read -r word PORT <&"${SERVER[0]}"
if [ "$word" != "LISTENING" ]; then
  echo "The content server did not start; see $SERVER_LOG" >&2
  exit 1
fi
echo "Content server on http://127.0.0.1:$PORT/ (log: $SERVER_LOG)"
"$BUILD_DIR/skarveld-lantern" --server "http://127.0.0.1:$PORT/" --set "shopApiKey=$SHOP_KEY" "$@"
