#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts Tiltmend with the given arguments:
#   scripts/run.sh [FOLDER|PHOTO...] [options]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing "${TILTMEND_PACKAGES[@]}"
build_tiltmend

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    # No screen: do the same work in the console mode.
    exec "$TILTMEND_ROOT/build/tiltmend" --console "$@"
fi
exec "$TILTMEND_ROOT/build/tiltmend" "$@"
