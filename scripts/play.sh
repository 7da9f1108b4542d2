#!/usr/bin/env bash
# Builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"

install_missing "${build_packages[@]}"
[[ -f $root/build/build.ninja ]] || cmake -S "$root" --preset release -DTAVORIN_TESTS=OFF
cmake --build "$root/build" --target tavorin
exec "$root/build/tavorin" "$@"
