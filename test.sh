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
# The tests build in their own folder with light optimisation and no debug information: about
# half the compile time of the program's own build, which matters on a small CI machine.
export BUILD_DIR=${BUILD_DIR:-build-tests}
BUILD_TYPE=${BUILD_TYPE:-Release} scripts/build.sh -DCERULVANE_BUILD_TESTS=ON -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG"
echo "Fuzzing the script parser for ${FUZZ_TIME:-30} s..."
if ! FUZZ_TIME=${FUZZ_TIME:-30} scripts/fuzz.sh > build-fuzz.log 2>&1; then
    tail -n 60 build-fuzz.log
    echo "The script parser fuzzer found a failure (see build-fuzz.log)." >&2
    exit 1
fi
tail -n 1 build-fuzz.log
# The file readers (archives of every game, user tables, settings), a few seconds each.
echo "Fuzzing the file readers for ${FUZZ_TIME_LETTURE:-6} s each..."
if ! FUZZ_TIME_LETTURE=${FUZZ_TIME_LETTURE:-6} scripts/fuzzletture.sh > build-fuzz-letture.log 2>&1; then
    tail -n 60 build-fuzz-letture.log
    echo "A file-reader fuzzer found a failure (see build-fuzz-letture.log)." >&2
    exit 1
fi
# Each test program runs whole (ctest in the build folder runs the cases one at a time).
scripts/runtests.sh
