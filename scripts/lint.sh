#!/usr/bin/env bash
# Runs clang-tidy, through Debian's run-clang-tidy, on the sources of src/ (default) or on those whose paths
# match the given patterns. JOBS sets how many run at once (default 6). Exits non-zero on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

install_missing "${build_packages[@]}" clang-tidy
[[ -f build/compile_commands.json ]] || cmake --preset release -DTAVORIN_TESTS=OFF

# The compile commands are GCC's, and GCC is the judge of compiler warnings. Only the findings are shown,
# not each command nor the count of warnings that were suppressed in other folders.
run-clang-tidy -p build -j "${JOBS:-6}" -quiet -extra-arg=-w "${@:-^$PWD/src/}" 2>&1 |
    { grep -v -E '^clang-tidy(-[0-9]+)? |[0-9]+ warnings? generated\.$' || true; }
