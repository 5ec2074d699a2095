#!/usr/bin/env bash
# Watch mode under 10,000 arrivals with 1,000 EXIF-less photos in the folder:
# memory growth per arrival and the time from arrival to turn. See README.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/setup.sh"
install_missing "${TILTMEND_PACKAGES[@]}" python3
build_tiltmend
exec python3 "$TILTMEND_ROOT/bench/watch.py" "$TILTMEND_ROOT"
