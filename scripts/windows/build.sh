#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tiltmend for 64-bit Windows on Debian, as root: the Windows toolchain
# (once, cached outside the checkout), then Tiltmend.exe, its console twin and
# the test programs into build-win64/, the folder dist/Tiltmend-<version>-win64/,
# its zip for portable use and the installer dist/Tiltmend-<version>-setup.exe.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../setup.sh"
source "$TILTMEND_ROOT/scripts/windows/toolchain.sh"

WIN_BUILD="$TILTMEND_ROOT/build-win64"
WIN_VERSION=$(sed -n 's/^project(Tiltmend VERSION \([0-9.]*\).*/\1/p' "$TILTMEND_ROOT/CMakeLists.txt")
MINGW_RUNTIME=(
    "/usr/lib/gcc/$WIN_TRIPLET/12-posix/libstdc++-6.dll"
    "/usr/lib/gcc/$WIN_TRIPLET/12-posix/libgcc_s_seh-1.dll"
    "/usr/$WIN_TRIPLET/lib/libwinpthread-1.dll"
)

# Copies what Tiltmend.exe needs beside it into $1; with "tests", also what the
# test programs need (Qt Test).
windows_deploy() {
    local dest=$1 tests=${2:-}
    mkdir -p "$dest"/{platforms,imageformats,styles,iconengines}
    cp "$WIN_PREFIX"/bin/{Qt5Core,Qt5Gui,Qt5Widgets,Qt5Network,Qt5Svg}.dll "$WIN_PREFIX"/bin/{jpegtran,exiv2}.exe \
        "${MINGW_RUNTIME[@]}" "$dest/"
    cp "$WIN_PREFIX/plugins/platforms/qwindows.dll" "$dest/platforms/"
    cp "$WIN_PREFIX"/plugins/imageformats/{qjpeg,qico,qsvg}.dll "$dest/imageformats/"
    cp "$WIN_PREFIX/plugins/styles/qwindowsvistastyle.dll" "$dest/styles/"
    cp "$WIN_PREFIX/plugins/iconengines/qsvgicon.dll" "$dest/iconengines/"
    # Qt's own texts (its standard dialogs) in the languages Tiltmend speaks:
    # Debian's, of the same Qt version.
    mkdir -p "$dest/translations"
    cp /usr/share/qt5/translations/qtbase_{de,fr,es}.qm "$dest/translations/"
    if [ "$tests" = tests ]; then
        cp "$WIN_PREFIX/bin/Qt5Test.dll" "$dest/"
    fi
}

windows_licences() {
    local dest=$1/licences src="$WIN_WORK/src"
    mkdir -p "$dest"
    cp "$TILTMEND_ROOT/COPYING" "$dest/Tiltmend-GPL-3.txt"
    cp "$src/qtbase/LICENSE.LGPL3" "$dest/Qt-LGPL-3.txt"
    cp "$src/qtbase/LICENSE.GPL3" "$dest/Qt-GPL-3.txt"
    cp "$src/qtbase/LICENSE.GPL3-EXCEPT" "$dest/Qt-GPL-3-exception.txt"
    cp "$src/libjpeg-turbo/LICENSE.md" "$dest/libjpeg-turbo.md"
    cp "$src/libjpeg-turbo/README.ijg" "$dest/libjpeg-turbo-IJG.txt"
    cp "$src/exiv2/COPYING" "$dest/exiv2-GPL-2.txt"
    cp "$src/expat/expat/COPYING" "$dest/expat.txt"
    cp "$src/zlib/LICENSE" "$dest/zlib.txt"
    cp /usr/share/doc/gcc-mingw-w64-base/copyright "$dest/MinGW-GCC-runtime.txt"
    cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$dest/MinGW-w64-runtime.txt"
}

build_windows_tiltmend() {
    # Qt Linguist's tools run on the build machine: Debian's, of the same Qt version.
    local linguist="/usr/lib/$(gcc -dumpmachine)/cmake/Qt5LinguistTools"
    if ! grep -qs "^Qt5LinguistTools_DIR:PATH=$linguist" "$WIN_BUILD/CMakeCache.txt"; then
        cmake -S "$TILTMEND_ROOT" -B "$WIN_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DQt5LinguistTools_DIR="$linguist" \
            -DCMAKE_TOOLCHAIN_FILE="$TILTMEND_ROOT/scripts/windows/mingw-w64.cmake" \
            -DTILTMEND_WINDOWS_PREFIX="$WIN_PREFIX" -DCMAKE_PREFIX_PATH="$WIN_PREFIX" \
            -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$WIN_BUILD/bin" \
            -DCMAKE_CROSSCOMPILING_EMULATOR="$TILTMEND_ROOT/tests/windows/wine-run.sh" \
            -DTILTMEND_SETUP="$TILTMEND_ROOT/dist/Tiltmend-$WIN_VERSION-setup.exe" >/dev/null
    fi
    cmake --build "$WIN_BUILD"
    windows_deploy "$WIN_BUILD/bin" tests
}

# Lists every installed file and folder for the uninstaller, deepest first, so
# that it removes exactly what it put there and nothing a user keeps beside it.
windows_uninstall_list() {
    local dist=$1
    (cd "$dist" && find . -type f | sed 's|^\./||' | sort | while read -r file; do
        printf 'Delete "$INSTDIR\\%s"\n' "${file//\//\\}"
    done
    find . -mindepth 1 -type d | sed 's|^\./||' | sort -r | while read -r dir; do
        printf 'RMDir "$INSTDIR\\%s"\n' "${dir//\//\\}"
    done)
}

make_windows_dist() {
    local name="Tiltmend-$WIN_VERSION-win64" dist="$TILTMEND_ROOT/dist"
    rm -rf "${dist:?}/$name" "$dist/$name.zip" "$dist/Tiltmend-$WIN_VERSION-setup.exe"
    mkdir -p "$dist/$name"
    cp "$WIN_BUILD/bin/Tiltmend.exe" "$WIN_BUILD/bin/Tiltmend-console.exe" \
        "$TILTMEND_ROOT/packaging/windows/tiltmend.ico" "$dist/$name/"
    windows_deploy "$dist/$name"
    windows_licences "$dist/$name"
    cp -r "$TILTMEND_ROOT/docs/guide" "$dist/$name/"
    # With Windows line ends, for Notepad and the installer's licence page.
    sed 's/$/\r/' "$TILTMEND_ROOT/packaging/windows/licence.txt" >"$dist/$name/licence.txt"
    x86_64-w64-mingw32-strip "$dist/$name"/*.exe "$dist/$name"/*.dll "$dist/$name"/*/*.dll
    (cd "$dist" && zip -qr9 "$name.zip" "$name")
    windows_uninstall_list "$dist/$name" >"$WIN_BUILD/uninstall-files.nsh"
    makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$WIN_VERSION" -DDIST="$dist/$name" \
        -DFILELIST="$WIN_BUILD/uninstall-files.nsh" \
        -DOUTFILE="$dist/Tiltmend-$WIN_VERSION-setup.exe" "$TILTMEND_ROOT/packaging/windows/tiltmend.nsi"
    echo "Windows build: $dist/$name.zip, $dist/Tiltmend-$WIN_VERSION-setup.exe"
}

build_windows_toolchain
build_windows_tiltmend
make_windows_dist
