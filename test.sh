#!/usr/bin/env bash
# Installs what is missing, builds, fuzzes the script parser for a bounded time, and runs
# every test (windows on the offscreen platform).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
# SANITIZE=1 ./test.sh: every test built with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-asan/ and run there (slow: not part of the regular run, no fuzzing).
if [ "${SANITIZE:-0}" = 1 ]; then
    SAN_FLAGS="-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined"
    BUILD_DIR=build-asan BUILD_TYPE=RelWithDebInfo scripts/build.sh -DCERULVANE_BUILD_TESTS=ON \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$SAN_FLAGS -DNDEBUG" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
    export QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    cd build-asan
    exec ctest --output-on-failure --parallel "$(nproc)" --timeout 1800
fi
# The tests build in their own folder with light optimisation (none for the windows and their
# tests) and no debug information: about half the compile time of the program's own build,
# which matters on a small CI machine. The
# fuzz targets (clang, build-fuzz/) build at the same time: each build leaves cores idle (its
# start, its last long files and links) that the other fills.
export BUILD_DIR=${BUILD_DIR:-build-tests}
{ FUZZ_BUILD=only scripts/fuzz.sh && FUZZ_BUILD=only scripts/fuzzletture.sh; } > build-fuzz-build.log 2>&1 &
fuzz_build=$!
build_status=0
BUILD_TYPE=${BUILD_TYPE:-Release} scripts/build.sh -DCERULVANE_BUILD_TESTS=ON -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" \
    -DCERULVANE_LIGHT_FLAGS=-O0 ||
    build_status=$?
fuzz_build_status=0
wait "$fuzz_build" || fuzz_build_status=$?
[ "$build_status" -eq 0 ] || exit "$build_status"
if [ "$fuzz_build_status" -ne 0 ]; then
    tail -n 60 build-fuzz-build.log
    echo "The fuzz targets did not build (see build-fuzz-build.log)." >&2
    exit 1
fi
# The script parser for FUZZ_TIME seconds and the file readers (archives of every game, user
# tables, settings, systems, matrices, filters) for FUZZ_TIME_LETTURE seconds each, in two
# processes side by side that take about as long: the parser, then the first readers; the
# other readers.
FUZZ_TIME=${FUZZ_TIME:-30}
FUZZ_TIME_LETTURE=${FUZZ_TIME_LETTURE:-4}
echo "Fuzzing the script parser for $FUZZ_TIME s and the file readers for $FUZZ_TIME_LETTURE s each..."
read -ra readers <<< "$(scripts/fuzzletture.sh --list)"
after_parser=$(( (${#readers[@]} * FUZZ_TIME_LETTURE - FUZZ_TIME + FUZZ_TIME_LETTURE) / (2 * FUZZ_TIME_LETTURE) ))
(( after_parser >= 0 )) || after_parser=0
(( after_parser <= ${#readers[@]} )) || after_parser=${#readers[@]}
export FUZZ_BUILD=no FUZZ_TIME FUZZ_TIME_LETTURE
# Each process: 1 when the parser fails, 2 when a reader fails (an empty share runs nothing).
readers_share() { [ $# -eq 0 ] || scripts/fuzzletture.sh "$@"; }
{ scripts/fuzz.sh > build-fuzz.log 2>&1 || exit 1
  readers_share "${readers[@]:0:after_parser}" > build-fuzz-letture-1.log 2>&1 || exit 2; } &
first_share=$!
{ readers_share "${readers[@]:after_parser}" > build-fuzz-letture.log 2>&1 || exit 2; } &
second_share=$!
first_status=0
wait "$first_share" || first_status=$?
second_status=0
wait "$second_share" || second_status=$?
if [ "$first_status" -eq 1 ]; then
    tail -n 60 build-fuzz.log
    echo "The script parser fuzzer found a failure (see build-fuzz.log)." >&2
    exit 1
fi
tail -n 1 build-fuzz.log
for status_log in "$first_status build-fuzz-letture-1.log" "$second_status build-fuzz-letture.log"; do
    read -r status log <<< "$status_log"
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$log"
        echo "A file-reader fuzzer found a failure (see $log)." >&2
        exit 1
    fi
done
# Each test program runs whole (ctest in the build folder runs the cases one at a time).
scripts/runtests.sh
