#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs the whole test suite through ctest:
# the suite of the release build (with the Debian package it makes), then the
# EXIF reader's tests and its fuzzer in a clang build with AddressSanitizer and
# UndefinedBehaviorSanitizer, then the Windows build's suite under Wine (the
# Windows toolchain is built once and cached).
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
set -e

install_missing "${TILTMEND_PACKAGES[@]}"
build_tiltmend "$TILTMEND_ROOT/build"
# The Debian package, beside the Windows files in dist/.
(cd "$TILTMEND_ROOT/build" && cpack -G DEB > /dev/null)
mkdir -p "$TILTMEND_ROOT/dist"
cp "$TILTMEND_ROOT"/build/package/tiltmend_*_amd64.deb "$TILTMEND_ROOT/dist/"
CC=clang CXX=clang++ TILTMEND_TARGETS="tst_exifreader exif_fuzzer exif_seeds" build_tiltmend "$TILTMEND_ROOT/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTILTMEND_SANITIZE=ON
bash "$TILTMEND_ROOT/scripts/windows/build.sh"
source "$TILTMEND_ROOT/scripts/windows/suite.sh"

export QT_QPA_PLATFORM=offscreen
set +e
(cd "$TILTMEND_ROOT/build" && ctest --output-on-failure -j2)
suite=$?
(cd "$TILTMEND_ROOT/build-sanitize" && ctest --output-on-failure -L sanitizer)
sanitizer=$?
run_windows_suite "$TILTMEND_ROOT/build-win64"
windows=$?
[ $suite -eq 0 ] && [ $sanitizer -eq 0 ] && [ $windows -eq 0 ]
