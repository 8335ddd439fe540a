#!/usr/bin/env bash
# Builds the file-reader fuzz targets with clang (libFuzzer + AddressSanitizer) into
# build-fuzz/ and runs each for a bounded time (FUZZ_TIME_LETTURE seconds each, default 4) on
# its seed corpus fuzz/corpus/<target> (written by fuzz/semi.py). New inputs go to
# build-fuzz/corpus-<target>, never into the repository. Fails at the first target that
# finds a crash, a leak or a hang; the input is left in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
FUZZ_DIR=${FUZZ_DIR:-build-fuzz}
TEMPO=${FUZZ_TIME_LETTURE:-4}
TARGETS=(archivio_lotto_fuzz archivio_superenalotto_fuzz archivio_svt_fuzz archivio_vincicasa_fuzz
         archivio_eurojackpot_fuzz archivio_winforlife_fuzz archivio_millionday_fuzz tabelle_fuzz ini_fuzz
         sistema_fuzz matrice_fuzz filtro_fuzz progressione_fuzz)
# --list prints the targets; target names as arguments run only those (./test.sh shares them
# out between two processes).
if [ "${1:-}" = --list ]; then
    echo "${TARGETS[@]}"
    exit 0
fi
[ $# -eq 0 ] || TARGETS=("$@")
# FUZZ_BUILD=only builds and stops; FUZZ_BUILD=no runs what an earlier call built (./test.sh
# builds alongside the tests' build, then runs the fuzzers side by side).
if [ "${FUZZ_BUILD:-yes}" != no ]; then
    CC=clang CXX=clang++ cmake -S fuzz -B "$FUZZ_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
    cmake --build "$FUZZ_DIR" --parallel "$(nproc)" --target "${TARGETS[@]}"
fi
[ "${FUZZ_BUILD:-yes}" != only ] || exit 0
mkdir -p "$FUZZ_DIR/artifacts"
for t in "${TARGETS[@]}"; do
    mkdir -p "$FUZZ_DIR/corpus-$t"
    echo "== $t"
    ASAN_OPTIONS=detect_leaks=1 "$FUZZ_DIR/$t" -max_total_time="$TEMPO" -timeout=10 -rss_limit_mb=2048 \
        -max_len=8192 -artifact_prefix="$FUZZ_DIR/artifacts/$t-" "$FUZZ_DIR/corpus-$t" "fuzz/corpus/$t" 2>&1 | tail -n 40
    # The exit status of the fuzzer, not of tail.
    [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "$t found a failure" >&2; exit 1; }
done
