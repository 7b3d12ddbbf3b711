#!/usr/bin/env bash
# Builds the module and its benchmarks, then runs them: a table of module/baseline ratios on
# stdout, Google Benchmark's JSON in $BUILD_DIR/bench.json and the table's own JSON in
# $BUILD_DIR/bench-summary.json. Arguments go to the benchmark program
# (./bench.sh --benchmark_filter=sweep).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$ROOT/.ci/prepare.sh"

install_missing_packages
configure_and_build -DDTM_BENCH=ON -- dtm_bench >/dev/null

exec "$BUILD_DIR/dtm_bench" --benchmark_out="$BUILD_DIR/bench.json" --benchmark_out_format=json \
    --summary="$BUILD_DIR/bench-summary.json" "$@"
