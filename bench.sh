#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in Release and runs them.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
BUILD_DIR=build-bench BUILD_TYPE=Release scripts/build.sh -DCERULVANE_BUILD_TESTS=OFF -DCERULVANE_BUILD_BENCH=ON
exec build-bench/bench/cerulvane_bench "$@"
