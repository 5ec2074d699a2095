#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tiltmend with the given arguments:
#   scripts/run.sh [FOLDER|PHOTO] [options]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing "${TILTMEND_PACKAGES[@]}"
build_tiltmend

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "run.sh: no display found (DISPLAY and WAYLAND_DISPLAY are unset); Tiltmend needs a screen." >&2
    exit 1
fi
exec "$TILTMEND_ROOT/build/tiltmend" "$@"
