#!/usr/bin/env bash
# Builds the game and starts it. Arguments go to the game. JOBS sets how many compilers run at once (default: one
# for each processor).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "scripts/play.sh: JOBS wants a whole number of 1 or more, not '$jobs'" >&2; exit 2; }
source "$root/scripts/packages.sh"

install_missing "${build_packages[@]}"
[[ -f $root/build/build.ninja ]] || cmake -S "$root" --preset release -DTAVORIN_TESTS=OFF
cmake --build "$root/build" --target tavorin --parallel "$jobs"
exec "$root/build/tavorin" "$@"
