#!/usr/bin/env bash
# Fuzzes the readers of outside text with libFuzzer: scripts/fuzz.sh [SECONDS [TARGET...]].
# The targets are those of the fuzz preset (record, pages, grid-text, options, catalogue), built from the
# game's own libraries. Each line of fuzz/seeds/TARGET.txt, or each file in fuzz/seeds/TARGET, is a first
# input. Corpora, logs and findings stay in build-fuzz/runs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${build_packages[@]}" clang libclang-rt-14-dev

cmake --preset fuzz
cmake --build --preset fuzz -- -j "${JOBS:-6}"

fuzz() {
    local target=$1 folder=build-fuzz/runs/$1
    local options=()
    mkdir -p "$folder/corpus"
    if [[ -d fuzz/seeds/$target ]]; then
        cp "fuzz/seeds/$target"/* "$folder/corpus/"
    else
        split --lines=1 "fuzz/seeds/$target.txt" "$folder/corpus/seed-"
    fi
    # A save file and its log, up to a size that a real store never reaches; no allocation may be larger
    # than the reader's budget.
    [[ $target == pages ]] && options=(-max_len=262144 -malloc_limit_mb=128)
    if ! "build-fuzz/tavorin-fuzz-$target" -max_total_time="$seconds" -timeout=10 "${options[@]}" \
        -artifact_prefix="$folder/" "$folder/corpus" &>"$folder/log"; then
        echo "$target: found a fault; see $folder/log"
        return 1
    fi
    echo "$target: $(tail -n 1 "$folder/log")"
}

seconds=${1:-180}
targets=("${@:2}")
if ((${#targets[@]} == 0)); then
    for seeds in fuzz/seeds/*; do targets+=("$(basename "$seeds" .txt)"); done
fi

jobs=()
for target in "${targets[@]}"; do
    fuzz "$target" &
    jobs+=($!)
done
status=0
for job in "${jobs[@]}"; do wait "$job" || status=1; done
exit "$status"
