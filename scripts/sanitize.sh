#!/usr/bin/env bash
# Builds the suite with Clang's address and undefined-behaviour sanitizers (float-cast-overflow
# included) into its own build directory, runs every test there with leak checks on, then gives
# each fuzzer a short run on the shipped seeds. The same build carries the fuzzers' coverage
# instrumentation, so one compile serves both.
#   FUZZ_SECONDS  seconds per fuzzer (default 20; 0 skips the fuzzers)
#   SAN_BUILD_DIR build directory (default build-san)
#   JOBS          parallel compile jobs (default: the number of cores, at most 4)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${SAN_BUILD_DIR:-build-san}"
JOBS="${JOBS:-$(( $(nproc) < 4 ? $(nproc) : 4 ))}"
SAN_FLAGS="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$SAN_FLAGS -fsanitize=fuzzer-no-link" \
  -DCMAKE_EXE_LINKER_FLAGS="$SAN_FLAGS" \
  -DLANTERN_BUILD_BENCH=OFF -DLANTERN_BUILD_FUZZ=ON >/dev/null
cmake --build "$BUILD_DIR" --parallel "$JOBS"

# Allocation stacks are unwound the slow, exact way: Qt is built without frame pointers, and the
# suppressions match frames a few calls deep inside it; ten frames keep that affordable.
export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0:malloc_context_size=10:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export LANTERN_SPIN_SCALE=6
QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 600 -j "$JOBS"

if [ "${FUZZ_SECONDS:-20}" != "0" ]; then
  BUILD_DIR="$BUILD_DIR" scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
fi
