#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmarks Tiltmend against its peers on this machine: installs what it needs,
# builds, makes its corpus once (bench/corpus/), then measures. See README.
#   bench/run.sh            (BENCH_ROUNDS=N for more rounds; default 3)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/setup.sh"
install_missing "${TILTMEND_PACKAGES[@]}" exiftran jhead time python3
build_tiltmend
exec python3 "$TILTMEND_ROOT/bench/run.py" "$TILTMEND_ROOT"
