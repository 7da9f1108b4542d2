#!/usr/bin/env bash
# Fails when an include in src/ goes against the order of the layers or reaches for another folder's library,
# or when code outside platform/ and tools/ works on files itself instead of through the platform.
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

# uses REASON PATTERN FOLDER [EXEMPT]: as forbid, for a Perl pattern anywhere in the code.
uses() {
    local found
    found=$(grep -rnP "$2" "$3" | grep -vE "^(\./)?(${4:-$})") || return 0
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
# A phone keeps its assets in the app's package, which is no file system: assets come through
# platform/storage/Assets.h, and data-folder files through platform/storage/Files.h. A path may be passed on,
# and <cstdio> stays for the log's lines on stderr.
files='Only platform/ and tools/ work on files (assets: platform/storage/Assets.h; the data folder: platform/storage/Files.h)'
forbid "$files" 'filesystem>|fstream>|stdio\.h>|fcntl\.h>|unistd\.h>|dirent\.h>|sys/stat\.h>' . 'platform/|tools/'
uses "$files" '\bstd::filesystem::(?!path\b)\w|=\s*std::filesystem\s*;|namespace\s+std::filesystem\b|\bstd::[io]?fstream\b' \
    . 'platform/|tools/'
uses "$files" '\b(fopen|freopen|fdopen|tmpfile|tmpnam|popen|fread|fwrite|fclose|fseek|fgets|rename|unlink)\s*\(|\bFILE\s*\*' \
    . 'platform/|tools/'
exit $status
