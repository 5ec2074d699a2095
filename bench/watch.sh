#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Watch mode: single arrivals into folders of 1,000 and 100,000 photos, then
# 10,000 arrivals in batches: close to upright, and memory. `watch.sh service`: the
# watch as a service through 100,000 arrivals, its peak memory. See README.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/setup.sh"
install_missing "${TILTMEND_PACKAGES[@]}" python3
build_tiltmend
exec python3 "$TILTMEND_ROOT/bench/watch.py" "$TILTMEND_ROOT" "$@"
