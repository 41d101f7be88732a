#!/usr/bin/env bash
# Runs every fuzzer of fuzz/ for SECONDS each (default 60), seeded from the shipped data sets,
# the recorded server answers of the tests and the local content server's tree. The corpus each
# one grows is kept in $BUILD_DIR/fuzz-corpus/<name>, so later runs start where earlier ones
# stopped; a crash leaves its input in $BUILD_DIR/fuzz-artifacts/ and fails the script.
#   scripts/fuzz.sh [SECONDS] [NAME...]   (NAME: dataset, descriptor, missionfeed, roster,
#                                          settingsfile, richtext, cachefilename)
# The fuzzers come from the sanitizer build: run scripts/sanitize.sh first (FUZZ_SECONDS=0 builds
# and tests without fuzzing).
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-60}"
shift || true
BUILD_DIR="${BUILD_DIR:-${SAN_BUILD_DIR:-build-san}}"
NAMES=("$@")
[ ${#NAMES[@]} -eq 0 ] && NAMES=(dataset descriptor missionfeed roster settingsfile richtext cachefilename)
CONTENT=tools/contentserver/content
SEEDS="$BUILD_DIR/fuzz-seeds"
ARTIFACTS="$BUILD_DIR/fuzz-artifacts"
mkdir -p "$ARTIFACTS"

# Seeds per fuzzer, rebuilt on every run from the files they come from.
rm -rf "$SEEDS"
mkdir -p "$SEEDS"/{dataset,descriptor,missionfeed,roster,settingsfile,richtext,cachefilename}
cp resources/Data/* "$SEEDS/dataset/" 2>/dev/null || true
cp resources/Data/Migration/* "$SEEDS/dataset/"
for f in "$CONTENT"/app-data/prod/*.json; do cp "$f" "$SEEDS/dataset/server-$(basename "$f")"; done
cp tests/data/updates/*.json "$SEEDS/descriptor/"
cp "$CONTENT/app-data/prod/master.json" "$SEEDS/descriptor/prod-master.json"
cp "$CONTENT/app-data/beta/master.json" "$SEEDS/descriptor/beta-master.json"
cp "$CONTENT/app-data/emotes/master.json" "$SEEDS/descriptor/emotes-master.json"
find "$CONTENT" -name 'cosmetics-version*.json' -exec cp {} "$SEEDS/descriptor/" \;
cp tests/data/missions/*.json "$SEEDS/missionfeed/"
cp resources/Data/patreon "$SEEDS/roster/"
for f in "$CONTENT"/eternals/*.json; do cp "$f" "$SEEDS/roster/server-$(basename "$f")"; done
printf '%s' '{"shopApiKey": "k-123", "contentRoot": "http://127.0.0.1:8080/"}' >"$SEEDS/settingsfile/plain.json"
printf '%s' '{"contentRoot": "${webRoot}${webRoot}", "webRoot": "${statsRoot}x", "httpTimeoutMs": "1500"}' \
  >"$SEEDS/settingsfile/references.json"
python3 - "$SEEDS" <<'PY'
import json, os, sys, glob
seeds = sys.argv[1]
# Rich texts: every shipped text that carries a tag, after an 8-byte base size of 40.0.
import struct
n = 0
for path in glob.glob('resources/Data/*'):
    try:
        doc = json.load(open(path, encoding='utf-8'))
    except Exception:
        continue
    stack = [doc]
    while stack:
        v = stack.pop()
        if isinstance(v, dict):
            stack.extend(v.values())
        elif isinstance(v, list):
            stack.extend(v)
        elif isinstance(v, str) and '<' in v and n < 200:
            open(os.path.join(seeds, 'richtext', 'text%03d' % n), 'wb').write(struct.pack('<d', 40.0) + v.encode())
            n += 1
for i, t in enumerate(['<size=-10>small</size>', '<size=60%>s</size>', '<#14c1fa>Blue</color> <b>B</b><br>',
                       '<color=#11223344>A</color><font="Burbank Big Regular Black SDF">T</font>']):
    open(os.path.join(seeds, 'richtext', 'tag%d' % i), 'wb').write(struct.pack('<d', 40.0) + t.encode())
# Picture addresses: the hostile ones of the tests and those of the shipped catalogue.
urls = json.load(open('tests/data/images/hostile-addresses.json'))['addresses']
for c in json.load(open('resources/Data/cosmetics-major'))['cosmetics'][:50]:
    urls.extend(c['images'].values())
for i, u in enumerate(urls):
    open(os.path.join(seeds, 'cachefilename', 'url%03d' % i), 'w').write(u)
PY

# Fast unwinding here: the fuzzers spend their time in our code, and speed is coverage.
export ASAN_OPTIONS="detect_leaks=1:malloc_context_size=10"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}"
failed=0
for name in "${NAMES[@]}"; do
  bin="$BUILD_DIR/fuzz/fuzz_$name"
  if [ ! -x "$bin" ]; then
    echo "fuzz: no fuzzer $bin (build with scripts/sanitize.sh)" >&2
    exit 1
  fi
  corpus="$BUILD_DIR/fuzz-corpus/$name"
  mkdir -p "$corpus"
  echo "fuzz: $name for ${SECONDS_EACH}s"
  if ! "$bin" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$ARTIFACTS/$name-" -print_final_stats=1 "$corpus" "$SEEDS/$name" \
      >"$BUILD_DIR/fuzz-$name.log" 2>&1; then
    echo "fuzz: $name FAILED; see $BUILD_DIR/fuzz-$name.log and $ARTIFACTS/" >&2
    tail -40 "$BUILD_DIR/fuzz-$name.log" >&2
    failed=1
  else
    grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "$BUILD_DIR/fuzz-$name.log" | tail -1 || true
  fi
done
exit $failed
