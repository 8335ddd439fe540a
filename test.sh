#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (windows on the offscreen platform).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh -DCERULVANE_BUILD_TESTS=ON
export QT_QPA_PLATFORM=offscreen
cd "${BUILD_DIR:-build}"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
