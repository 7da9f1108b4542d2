#!/usr/bin/env bash
# Runs clang-tidy on the given source files (default: all of src/, which takes minutes). JOBS sets how many at once.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

install_missing "${build_packages[@]}" clang-tidy
[[ -f build/compile_commands.json ]] || cmake --preset release -DTAVORIN_TESTS=OFF

# The compile commands are GCC's, and GCC is the judge of compiler warnings.
find "${@:-src}" -name '*.cpp' -print0 |
    xargs -0 -n 1 -P "${JOBS:-$(nproc)}" clang-tidy -p build --quiet --extra-arg=-w
