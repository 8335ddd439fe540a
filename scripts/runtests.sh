#!/usr/bin/env bash
# Runs every test program of a build folder (default build-tests) whole, as many at a time as
# there are cores: one process per program instead of one per test case, as ctest does, whose
# start-ups (Qt, the offscreen platform, the fonts) cost more than the tests themselves.
# ctest in the build folder still runs the cases one at a time (ctest -R <name>).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build-tests}
export LOGS="$BUILD_DIR/test-logs" QT_QPA_PLATFORM=offscreen
rm -rf "$LOGS" && mkdir -p "$LOGS"
find "$BUILD_DIR/tests" -maxdepth 1 -name 'test_*' -type f -perm -u+x -print0 | sort -z |
    xargs -0 -P "$(nproc)" -I{} sh -c 'n=$(basename "$1")
        if timeout 1800 "$1" > "$LOGS/$n.log" 2>&1; then echo "ok      $n"
        else echo "FAILED  $n"; touch "$LOGS/$n.failed"; fi' _ {}
failed=$(find "$LOGS" -name '*.failed' | sort)
for f in $failed; do
    echo "===== ${f%.failed}.log"
    cat "${f%.failed}.log"
done
if [ -n "$failed" ]; then
    echo "Some test programs failed (their output is above and in $LOGS)." >&2
    exit 1
fi
