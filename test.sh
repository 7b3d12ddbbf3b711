#!/usr/bin/env bash
# Builds everything and runs every test. Arguments go to CMake's configure step
# (./test.sh -DDTM_SANITIZE=ON); BUILD_DIR names the build directory (default: build).
# TEST_LABEL builds and runs only the tests of that ctest label (threads: those that run
# threads, built by the target threaded_tests).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$ROOT/.ci/prepare.sh"

install_missing_packages
if [ "${TEST_LABEL:-}" = threads ]; then
    configure_and_build "$@" -- threaded_tests
else
    configure_and_build "$@"
fi

# No test may touch the user's registry.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export DTM_REGISTRY_FILE="$scratch/registry.reg"

ctest --test-dir "$BUILD_DIR" ${TEST_LABEL:+-L "$TEST_LABEL"} --output-on-failure --parallel "$(nproc)"
