#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the EXIF fuzzer for a bounded time on the seed corpus; any crash or
# sanitizer report makes it exit non-zero.
set -euo pipefail
fuzzer="$1"; seeds="$2"; work="$3"; seconds="${4:-30}"
rm -rf "$work"; mkdir -p "$work/corpus" "$work/artifacts"
"$seeds" "$work/seeds"
"$fuzzer" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=1024 -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/" "$work/corpus" "$work/seeds"
