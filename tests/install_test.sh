#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a temporary prefix, checks the entries, uninstalls, and checks
# that nothing is left behind.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
prefix="$(mktemp -d)/prefix"
trap 'rm -rf "$(dirname "$prefix")"' EXIT

desktop-file-validate "$root/packaging/tiltmend.desktop"
desktop-file-validate "$root/packaging/tiltmend-servicemenu.desktop"

bash "$root/scripts/install.sh" --user --prefix "$prefix"
for file in bin/tiltmend libexec/tiltmend/tiltmend-window libexec/tiltmend/tiltmend-imagereader.so \
    share/applications/tiltmend.desktop \
    share/icons/hicolor/48x48/apps/tiltmend.png share/kio/servicemenus/tiltmend.desktop \
    "share/nautilus/scripts/Turn upright with Tiltmend"; do
    [ -e "$prefix/$file" ] || { echo "missing after install: $file"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/tiltmend.desktop"
desktop-file-validate "$prefix/share/kio/servicemenus/tiltmend.desktop"
grep -q "^Exec=$prefix/bin/tiltmend --open %f" "$prefix/share/applications/tiltmend.desktop"
[ -x "$prefix/share/kio/servicemenus/tiltmend.desktop" ]
"$prefix/bin/tiltmend" --help > /dev/null

bash "$root/scripts/install.sh" --user --prefix "$prefix" --uninstall
if [ -e "$prefix" ]; then
    echo "left behind after uninstall:"; find "$prefix"; exit 1
fi
echo "1 passed, 0 failed"
