#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program of the Windows build under Wine, in the prefix that
# scripts/windows/suite.sh made for this run of the suite.
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
# Without a console window Qt Test writes to the debugger's channel: its report
# goes to a file, shown afterwards.
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
wine "$@" -o "$(winepath -w "$log"),txt"
status=$?
cat "$log"
exit $status
