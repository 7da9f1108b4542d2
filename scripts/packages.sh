# Sourced by the other scripts: the Debian packages that the project needs, and how to get them.

build_packages=(
    g++ cmake ninja-build pkg-config ccache mold fonts-sora
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libbox2d-dev libsqlite3-dev
    nlohmann-json3-dev libcurl4-openssl-dev libmd-dev zlib1g-dev libfmt-dev libcli11-dev
)
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev clang-format clang-tidy python3
    xvfb xauth xdotool sqlite3
)
# What the checks run by hand need beyond the build: strace kills the game at chosen calls and records its writes.
hand_check_packages=(strace python3)

install_missing() {
    local missing=() package
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}
