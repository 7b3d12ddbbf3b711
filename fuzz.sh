#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer in build-fuzz/ (FUZZ_BUILD_DIR) and runs
# each for the given seconds (default 10): ./fuzz.sh [SECONDS [TARGET...]]. Targets start from
# their starting inputs in fuzz/corpus/ and keep what they find in build-fuzz/corpus/; FUZZ_ARGS
# adds libFuzzer options (FUZZ_ARGS="-jobs=2 -workers=2"). Any crash, leak or sanitizer report
# fails the run and leaves the input beside the target as crash-*, leak-* or timeout-*.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
BUILD_DIR="${FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
source "$ROOT/.ci/prepare.sh"
PACKAGES+=(clang-14 libclang-rt-14-dev)

ALL_TARGETS=(dispatch_fuzz variant_fuzz registry_fuzz dtmhost_fuzz)
seconds="${1:-10}"
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${ALL_TARGETS[@]}")

install_missing_packages
configure_and_build -DDTM_FUZZ=ON -DDTM_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++-14 -- "${targets[@]}" >/dev/null

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
for target in "${targets[@]}"; do
    corpus="$BUILD_DIR/corpus/$target"
    mkdir -p "$corpus"
    echo "== $target: $seconds s"
    # shellcheck disable=SC2086
    (cd "$BUILD_DIR" && "./$target" -max_total_time="$seconds" -print_final_stats=1 ${FUZZ_ARGS:-} \
        "$corpus" "$ROOT/fuzz/corpus/${target%_fuzz}")
done
