#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The files made from others and kept in the tree are current: the Windows icon
# and the installer's picture are what the icon's drawings make now, with every size Windows asks for, and
# every text of the code is translated in every language.
# Usage: assets_test.sh ICON_SIZES LUPDATE SOURCE_DIR FOLDER... (the folders whose
# texts are translated, relative to SOURCE_DIR)
set -euo pipefail
icon_sizes=$1 lupdate=$2 source=$3
shift 3
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Draws a file kept in packaging/windows/ ($2) as icon_sizes $1 makes it, into
# the work folder, and fails unless the kept one shows the same.
check_drawn() {
    local mode=$1 name=$2
    QT_QPA_PLATFORM=offscreen "$icon_sizes" "$mode" "$source/resources/tiltmend.svg" \
        "$source/resources/tiltmend-small.svg" "$work/$name" 2>/dev/null
    if ! QT_QPA_PLATFORM=offscreen "$icon_sizes" --same "$work/$name" \
        "$source/packaging/windows/$name" 2>/dev/null; then
        echo "packaging/windows/$name is not what resources/tiltmend*.svg make: run" \
            "icon_sizes $mode resources/tiltmend.svg resources/tiltmend-small.svg" \
            "packaging/windows/$name" >&2
        exit 1
    fi
}
check_drawn --ico tiltmend.ico
check_drawn --wizard wizard.bmp
# The widths in its directory (0 stands for 256): the sizes Windows asks for.
widths="$(od -An -v -tu1 -j6 -N128 "$work/tiltmend.ico" | tr -s ' \n' ' ' |
    awk '{ for (i = 1; i <= NF; i += 16) printf "%s ", $i }')"
if [ "$widths" != "16 20 24 32 40 48 64 0 " ]; then
    echo "the Windows icon holds the widths $widths" >&2
    exit 1
fi
# The translations refreshed from the code as it is now, in a copy: nothing new
# or changed may be left unfinished.
cp "$source"/translations/*.ts "$work/"
(cd "$source" && "$lupdate" -silent -I . -locations none "$@" -ts "$work"/tiltmend_{de,fr,es}.ts &&
    "$lupdate" -silent -I . -locations none -pluralonly "$@" -ts "$work/tiltmend_en.ts")
unfinished="$(grep -c 'type="unfinished"' "$work"/*.ts || true)"
if grep -q 'type="unfinished"' "$work"/*.ts; then
    echo "texts not translated (ninja update_translations, then translate them):" >&2
    echo "$unfinished" >&2
    exit 1
fi
# Stray punctuation in what a user reads, in every language: a doubled full
# stop, dots apart, a quote mark left before a closing tag, a line break in
# the middle of a sentence.
stray="$(grep -hE '<(source|translation|numerusform)>' "$work"/*.ts |
    grep -E '[^.]\.\.([^.]|$)|\. \.|&apos;&lt;/|[a-z]&lt;br ?/?&gt;[A-Za-z]|[0-9]&lt;br ?/?&gt;[a-z]' || true)"
if [ -n "$stray" ]; then
    echo "stray punctuation in these texts:" >&2
    echo "$stray" >&2
    exit 1
fi
echo "assets current"
