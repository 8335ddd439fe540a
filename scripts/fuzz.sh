#!/usr/bin/env bash
# Builds the Quillex parser fuzz target with clang (libFuzzer + AddressSanitizer) into
# build-fuzz/ and runs it for a bounded time (FUZZ_TIME seconds, default 60) on the seed
# corpus in fuzz/corpus. New inputs go to build-fuzz/corpus, never into the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
FUZZ_DIR=${FUZZ_DIR:-build-fuzz}
FUZZ_TIME=${FUZZ_TIME:-60}
TARGET=parser_fuzz
if [ "${FUZZ_RUN:-0}" = 1 ]; then
    TARGET=run_fuzz # also runs what compiles
fi
# FUZZ_BUILD=only builds and stops; FUZZ_BUILD=no runs what an earlier call built (./test.sh
# builds alongside the tests' build, then runs the fuzzers side by side).
if [ "${FUZZ_BUILD:-yes}" != no ]; then
    CC=clang CXX=clang++ cmake -S fuzz -B "$FUZZ_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
    cmake --build "$FUZZ_DIR" --parallel "$(nproc)" --target "$TARGET"
fi
[ "${FUZZ_BUILD:-yes}" != only ] || exit 0
mkdir -p "$FUZZ_DIR/corpus-$TARGET" "$FUZZ_DIR/artifacts"
ASAN_OPTIONS=detect_leaks=1 "$FUZZ_DIR/$TARGET" -max_total_time="$FUZZ_TIME" -timeout=10 \
    -rss_limit_mb=2048 -max_len=4096 -artifact_prefix="$FUZZ_DIR/artifacts/" \
    "$FUZZ_DIR/corpus-$TARGET" fuzz/corpus
