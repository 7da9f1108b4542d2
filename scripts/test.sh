#!/usr/bin/env bash
# Checks the formatting and the includes, then builds and runs every test. Arguments name the presets (default: all).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

install_missing "${build_packages[@]}" "${test_packages[@]}"
scripts/format.sh --check
scripts/check_includes.sh

(($#)) || set -- release sanitize threads
for preset in "$@"; do
    cmake --preset "$preset" -DTAVORIN_TESTS=ON
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
    if [[ $preset == release ]]; then
        build/tavorin-tools levels verify
    fi
done
