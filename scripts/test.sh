#!/usr/bin/env bash
# Checks the formatting and the includes, then builds and runs every test; with the release preset it also
# verifies the levels and lints src/. Arguments name the presets (default: all). Each part reports its time;
# JOBS sets how many compilers, tests and linters run at once (default: one for each processor).
set -euo pipefail
cd "$(dirname "$0")/.."

presets=(release sanitize threads)
if [[ ${1-} == -h || ${1-} == --help ]]; then
    cat <<USAGE
Usage: scripts/test.sh [PRESET...]
Checks the formatting and the includes, then configures, builds and tests each preset named, of
${presets[*]} (default: all three). With release it also verifies the levels and lints src/.
Installs the packages that are missing first.
JOBS=N sets how many compilers, tests and linters run at once (default: $(nproc), one for each processor).
USAGE
    exit 0
fi
for preset in "$@"; do
    [[ " ${presets[*]} " == *" $preset "* ]] ||
        { echo "scripts/test.sh: wants presets among ${presets[*]}, not '$preset'; --help tells more" >&2; exit 2; }
done
jobs=${JOBS:-$(nproc)}
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "scripts/test.sh: JOBS wants a whole number of 1 or more, not '$jobs'" >&2; exit 2; }

source scripts/packages.sh
install_missing "${build_packages[@]}" "${test_packages[@]}"

timed() {
    local name=$1 start=$SECONDS
    shift
    "$@"
    echo "== $name: $((SECONDS - start)) s"
}

timed format scripts/format.sh --check
timed includes scripts/check_includes.sh

(($#)) || set -- "${presets[@]}"
for preset in "$@"; do
    timed "$preset configure" cmake --preset "$preset" -DTAVORIN_TESTS=ON
    timed "$preset build" cmake --build --preset "$preset" --parallel "$jobs"
    timed "$preset test" ctest --preset "$preset" --parallel "$jobs"
    if [[ $preset == release ]]; then
        timed "levels verify" build/tavorin-tools levels verify
        timed lint env JOBS="$jobs" scripts/lint.sh
    fi
done
