# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by run.sh and test.sh: install what is missing, then configure and build.
# Source it; it defines install_missing and build_tiltmend.

TILTMEND_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

TILTMEND_PACKAGES=(
    g++ clang libclang-rt-dev cmake ninja-build pkg-config
    qtbase5-dev qttools5-dev-tools qttools5-dev qttranslations5-l10n libqt5svg5 libqt5svg5-dev
    libjpeg-turbo-progs exiv2
    fonts-dejavu-core fonts-symbola
    desktop-file-utils xdg-utils tzdata acl bindfs fuse3 exfat-fuse exfatprogs trash-cli e2fsprogs
    dpkg-dev lintian appstream man-db systemd python3-gi gir1.2-nautilus-4.0
)

# Installs the listed packages that are not installed yet (nothing when all are).
install_missing() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures once (with the cmake arguments given after the folder) and builds
# incrementally into $1 (default build/); $TILTMEND_TARGETS limits what is built.
build_tiltmend() {
    local dir="${1:-$TILTMEND_ROOT/build}"
    shift || true
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$TILTMEND_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
    fi
    if [ -n "${TILTMEND_TARGETS:-}" ]; then
        cmake --build "$dir" --target $TILTMEND_TARGETS
    else
        cmake --build "$dir"
    fi
}
