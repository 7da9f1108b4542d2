#!/usr/bin/env bash
# Fails when an include in src/ goes against the order of the layers or reaches for another folder's library.
set -euo pipefail
cd "$(dirname "$0")/../src"

status=0
# forbid REASON HEADERS FOLDER [EXEMPT]: HEADERS and EXEMPT are patterns for the start of a path.
forbid() {
    local found
    found=$(grep -rnE "^\s*#\s*include\s*[\"<]($2)" "$3" | grep -vE "^(\./)?(${4:-$})") || return 0
    printf '%s:\n%s\n' "$1" "$found" >&2
    status=1
}

layers=(platform engine core kit gameplay screens tools app)
for ((low = 0; low < ${#layers[@]}; ++low)); do
    for high in "${layers[@]:low+1}"; do
        exempt=
        # The scene controller opens the screens.
        [[ $high != screens ]] || exempt='gameplay/control/[^:]*\.cpp:'
        forbid "${layers[low]}/ may not include $high/" "$high/" "${layers[low]}" "$exempt"
    done
done
forbid 'Includes name their path from src/' '\.\.?/' .
forbid 'Only platform/ includes SDL, SQLite or curl' 'SDL|sqlite3|curl/' . platform/
forbid 'Only engine/physics/ includes Box2D' 'box2d/' . engine/physics/
exit $status
