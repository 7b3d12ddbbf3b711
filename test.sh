#!/usr/bin/env bash
# Builds everything and runs every test. Arguments go to CMake's configure step
# (./test.sh -DDTM_SANITIZE=ON); BUILD_DIR names the build directory (default: build).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$ROOT/.ci/prepare.sh"

install_missing_packages
configure_and_build "$@"

# No test may touch the user's registry.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export DTM_REGISTRY_FILE="$scratch/registry.reg"

ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)"
