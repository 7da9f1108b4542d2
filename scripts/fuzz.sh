#!/usr/bin/env bash
# Fuzzes the readers of outside text with libFuzzer: scripts/fuzz.sh [SECONDS [TARGET...]].
# Each line of fuzz/seeds/TARGET.txt is a first input. Corpora, logs and findings stay in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${build_packages[@]}" clang libclang-rt-dev

# What each target needs from src/.
declare -A sources=(
    [Record]="core/records/RecordJson.cpp platform/storage/SavedPages.cpp"
    [GridText]="core/levels/GridText.cpp engine/math/Color.cpp"
    [Options]="kit/config/Options.cpp core/levels/GridText.cpp"
    [Catalogue]="kit/promotion/SelfAdEntry.cpp core/records/RecordJson.cpp core/levels/GridText.cpp"
)

fuzz() {
    local target=$1 folder=build/fuzz/$1 files=() file
    for file in ${sources[$target]}; do files+=("src/$file"); done
    mkdir -p "$folder/corpus"
    split --lines=1 "fuzz/seeds/$target.txt" "$folder/corpus/seed-"
    clang++ -std=c++20 -O1 -g1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
        -D_GLIBCXX_ASSERTIONS -Isrc \
        fuzz/Fuzz.cpp "fuzz/${target}Fuzz.cpp" "${files[@]}" -lfmt -o "$folder/fuzzer"
    if ! "$folder/fuzzer" -max_total_time="$seconds" -timeout=10 -artifact_prefix="$folder/" \
        "$folder/corpus" &>"$folder/log"; then
        echo "$target: found a fault; see $folder/log"
        return 1
    fi
    echo "$target: $(tail -n 1 "$folder/log")"
}

seconds=${1:-180}
targets=("${@:2}")
((${#targets[@]})) || targets=("${!sources[@]}")

jobs=()
for target in "${targets[@]}"; do
    fuzz "$target" &
    jobs+=($!)
done
status=0
for job in "${jobs[@]}"; do wait "$job" || status=1; done
exit "$status"
