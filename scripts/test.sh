#!/usr/bin/env bash
# Checks the formatting and the includes, then builds and runs every test; with the release preset it also
# verifies the levels and lints src/. Arguments name the presets (default: all). Each part reports its time;
# JOBS sets how many compilers, tests and linters run at once (default: one for each processor).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

install_missing "${build_packages[@]}" "${test_packages[@]}"

timed() {
    local name=$1 start=$SECONDS
    shift
    "$@"
    echo "== $name: $((SECONDS - start)) s"
}

jobs=${JOBS:-$(nproc)}
timed format scripts/format.sh --check
timed includes scripts/check_includes.sh

(($#)) || set -- release sanitize threads
for preset in "$@"; do
    timed "$preset configure" cmake --preset "$preset" -DTAVORIN_TESTS=ON
    timed "$preset build" cmake --build --preset "$preset" --parallel "$jobs"
    timed "$preset test" ctest --preset "$preset" --parallel "$jobs"
    if [[ $preset == release ]]; then
        timed "levels verify" build/tavorin-tools levels verify
        timed lint env JOBS="$jobs" scripts/lint.sh
    fi
done
