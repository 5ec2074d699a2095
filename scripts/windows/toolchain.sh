# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows toolchain once: Qt (the modules and plugins Tiltmend needs),
# jpegtran.exe and exiv2.exe, from Debian's own sources of the versions the Linux
# build uses, into a cache folder outside the checkout. Source it; it defines
# build_windows_toolchain and sets WIN_PREFIX (Qt and the tools) for the build.
#
# The cache is keyed by the versions below: a changed version or recipe builds
# anew beside the old one, a finished one is reused as it is.

WIN_QT_VERSION=5.15.8
WIN_SOURCES=(
    qtbase-opensource-src=5.15.8+dfsg-11+deb12u3
    qtsvg-opensource-src=5.15.8-3
    libjpeg-turbo=1:2.1.5-2
    exiv2=0.27.6-1
    expat=2.5.0-1+deb12u2
    zlib=1:1.2.13.dfsg-1
)
WIN_RECIPE=2
WIN_CACHE="${TILTMEND_WINDOWS_CACHE:-/var/cache/tiltmend-windows}"
WIN_KEY="qt$WIN_QT_VERSION-jpeg2.1.5-exiv2-0.27.6-r$WIN_RECIPE"
WIN_PREFIX="$WIN_CACHE/$WIN_KEY"
WIN_WORK="$WIN_CACHE/work-$WIN_KEY"
WIN_TRIPLET=x86_64-w64-mingw32
WIN_JOBS=$(($(nproc) + 1))

WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix wine wine64 nsis nasm dpkg-dev zip perl python3 cmake ninja-build
)

# Adds the source entries apt-get source needs, for the archive this machine uses.
windows_enable_sources() {
    local list=/etc/apt/sources.list.d/tiltmend-src.sources
    [ -f "$list" ] && return 0
    cat >"$list" <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    apt-get update -qq
}

# Unpacks Debian's source of each package (with Debian's patches) into $WIN_WORK/src.
windows_fetch_sources() {
    local src="$WIN_WORK/src"
    mkdir -p "$src"
    local entry package folder
    for entry in "${WIN_SOURCES[@]}"; do
        package=${entry%%=*}
        folder=${package%-opensource-src} # qtbase, qtsvg
        [ -d "$src/$folder" ] && continue
        (cd "$src" && apt-get source -qq --download-only "$entry" >/dev/null 2>&1 &&
            dpkg-source -q -x "$(ls -t "${package}"_*.dsc | head -1)" "$folder" >/dev/null 2>&1) ||
            return 1
    done
}

windows_cmake() {
    local source=$1 build=$2
    shift 2
    cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$TILTMEND_ROOT/scripts/windows/mingw-w64.cmake" \
        -DTILTMEND_WINDOWS_PREFIX="$WIN_PREFIX" -DCMAKE_INSTALL_PREFIX="$WIN_PREFIX" "$@" >/dev/null
    cmake --build "$build" -j "$WIN_JOBS" --target "${WIN_TARGET:-all}"
}

# Qt's configure is slow and its full build takes hours on two cores: only the
# modules and plugins Tiltmend and its tests use are built.
windows_build_qt() {
    local src="$WIN_WORK/src/qtbase" build="$WIN_WORK/build/qtbase"
    mkdir -p "$build"
    if [ ! -f "$build/config.status" ]; then
        (cd "$build" && "$src/configure" -prefix "$WIN_PREFIX" -opensource -confirm-license \
            -release -shared -xplatform win32-g++ -device-option CROSS_COMPILE=$WIN_TRIPLET- \
            -nomake examples -nomake tests -no-opengl -no-dbus -no-icu \
            -no-feature-tabletevent -no-direct2d -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre \
            -no-freetype -no-openssl -no-vulkan -no-sql-sqlite -no-sql-odbc -no-gif -silent)
    fi
    mkdir -p "$build/src"
    (cd "$build/src" && ../bin/qmake -o Makefile "$src/src/src.pro" &&
        make -j "$WIN_JOBS" sub-widgets sub-network sub-testlib sub-winmain sub-platformsupport \
            sub-platformheaders sub-uic sub-3rdparty-libjpeg sub-zlib) || return 1
    local dir
    for dir in corelib gui widgets network testlib winmain platformsupport platformheaders tools/moc \
        tools/rcc tools/uic; do
        make -C "$build/src/$dir" install >/dev/null || return 1
    done
    # The bundled zlib's headers, which Qt SVG builds on.
    make -C "$build/src/corelib" -f Makefile.qtzlib install >/dev/null || return 1
    local plugin
    for plugin in platforms/windows imageformats/jpeg imageformats/ico \
        styles/windowsvista; do
        mkdir -p "$build/src/plugins/$plugin"
        (cd "$build/src/plugins/$plugin" &&
            "$build/bin/qmake" -o Makefile "$src/src/plugins/$plugin" &&
            make -j "$WIN_JOBS" && make install) >/dev/null || return 1
    done
    (cd "$build" && make install_mkspecs install_syncqt >/dev/null &&
        make sub-qmake-qmake-aux-pro-qmake_all >/dev/null && make -C qmake -f Makefile.qmake-aux install) >/dev/null
}

windows_build_qtsvg() {
    local build="$WIN_WORK/build/qtsvg"
    mkdir -p "$build"
    (cd "$build" && "$WIN_PREFIX/bin/qmake" "$WIN_WORK/src/qtsvg" &&
        make -j "$WIN_JOBS" sub-src && make sub-src-install_subtargets)
}

# jpegtran.exe and exiv2.exe are linked statically: one file each beside the
# program. exiv2's zlib and expat stay in a folder of their own, apart from Qt's.
windows_build_tools() {
    local src="$WIN_WORK/src" build="$WIN_WORK/build" deps="$WIN_WORK/deps"
    windows_cmake "$src/libjpeg-turbo" "$build/libjpeg-turbo" -DENABLE_SHARED=OFF \
        -DWITH_TURBOJPEG=OFF -DCMAKE_EXE_LINKER_FLAGS=-static || return 1
    mkdir -p "$WIN_PREFIX/bin" "$deps/include" "$deps/lib"
    cp "$build/libjpeg-turbo/jpegtran-static.exe" "$WIN_PREFIX/bin/jpegtran.exe" || return 1
    # Debian's zlib source lacks the Windows resource of the DLL: the static library alone.
    WIN_TARGET=zlibstatic windows_cmake "$src/zlib" "$build/zlib" || return 1
    cp "$src/zlib/zlib.h" "$build/zlib/zconf.h" "$deps/include/" &&
        cp "$build/zlib/libzlibstatic.a" "$deps/lib/" || return 1
    windows_cmake "$src/expat/expat" "$build/expat" -DEXPAT_SHARED_LIBS=OFF \
        -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF \
        -DEXPAT_BUILD_DOCS=OFF -DEXPAT_DTD=OFF -DCMAKE_INSTALL_PREFIX="$deps" &&
        cmake --install "$build/expat" >/dev/null || return 1
    windows_cmake "$src/exiv2" "$build/exiv2" -DBUILD_SHARED_LIBS=OFF \
        -DEXIV2_BUILD_SAMPLES=OFF -DEXIV2_ENABLE_NLS=OFF -DEXIV2_ENABLE_BMFF=ON \
        -DEXIV2_ENABLE_DYNAMIC_RUNTIME=OFF -DCMAKE_EXE_LINKER_FLAGS=-static \
        -DZLIB_LIBRARY="$deps/lib/libzlibstatic.a" -DZLIB_INCLUDE_DIR="$deps/include" \
        -DEXPAT_LIBRARY="$deps/lib/libexpat.a" -DEXPAT_INCLUDE_DIR="$deps/include" \
        -DCMAKE_CXX_FLAGS=-DXML_STATIC || return 1
    cp "$build/exiv2/bin/exiv2.exe" "$WIN_PREFIX/bin/"
}

# Builds what the cache lacks; a step that finished leaves a stamp and is not repeated.
build_windows_toolchain() {
    install_missing "${WINDOWS_PACKAGES[@]}"
    if [ -f "$WIN_PREFIX/.complete" ]; then
        return 0
    fi
    echo "Building the Windows toolchain into $WIN_PREFIX (once; about 35 minutes on two cores)"
    windows_enable_sources && windows_fetch_sources || return 1
    mkdir -p "$WIN_PREFIX" "$WIN_WORK"
    local step
    for step in qt qtsvg tools; do
        [ -f "$WIN_PREFIX/.$step" ] && continue
        echo "  $step (log: $WIN_WORK/$step.log)"
        if ! "windows_build_$step" >"$WIN_WORK/$step.log" 2>&1; then
            tail -40 "$WIN_WORK/$step.log" >&2
            echo "The Windows toolchain's $step step failed" >&2
            return 1
        fi
        touch "$WIN_PREFIX/.$step"
    done
    touch "$WIN_PREFIX/.complete"
}
