#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How often a photo on an exFAT card (exfat-fuse) that another program rewrites
# during its turn, with its time put back, loses that rewrite: 200 turns, each
# rewritten at a random moment. Needs root (a loop device). See README.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/setup.sh"
install_missing "${TILTMEND_PACKAGES[@]}" python3
build_tiltmend
exec python3 "$TILTMEND_ROOT/bench/exfat.py" "$TILTMEND_ROOT" "$@"
