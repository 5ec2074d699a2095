#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite through ctest.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing "${TILTMEND_PACKAGES[@]}"
build_tiltmend

cd "$TILTMEND_ROOT/build"
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure -j2
