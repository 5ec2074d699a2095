# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Windows build's tests under Wine, through ctest, in a fresh temporary
# Wine prefix that is removed afterwards. Source it; it defines run_windows_suite.

run_windows_suite() {
    local build=$1 status=0
    TILTMEND_WINEPREFIX="$(mktemp -d /tmp/tiltmend-wine.XXXXXX)"
    export TILTMEND_WINEPREFIX
    (
        source "$TILTMEND_ROOT/tests/windows/wine-env.sh"
        wineboot --init >/dev/null 2>&1
        # Windows without a display: Wine's null driver.
        wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null
        # Windows' own user-interface font is not Wine's to give: a plain sans
        # font of Segoe UI's size in its place, wider if anything, rather than
        # whatever fontconfig falls back on (a mathematical font with very tall lines).
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Segoe UI' /d 'DejaVu Sans' /f >/dev/null
        wineserver --wait
    )
    # One suite at a time: they share the prefix, and with it one registry.
    (cd "$build" && ctest --output-on-failure) || status=$?
    console_twin_in_a_terminal "$build" || status=$?
    WINEPREFIX="$TILTMEND_WINEPREFIX" wineserver --kill
    rm -rf "$TILTMEND_WINEPREFIX"
    return $status
}

# The console twin attached to a terminal, as in a console window: an accented
# name and "90°" arrive intact (written as UTF-16 to the console, which Wine
# hands to the terminal in its own character set); the turn's arrow only where
# the console's font has it, the words CW and CCW always.
console_twin_in_a_terminal() {
    local build=$1 dir
    dir="$(mktemp -d)"
    { printf 'P6\n16 16\n255\n'; head -c 768 /dev/zero; } | cjpeg > "$dir/été.jpg"
    exiv2 -q -M 'set Exif.Image.Orientation Short 6' "$dir/été.jpg"
    local out
    out="$(source "$TILTMEND_ROOT/tests/windows/wine-env.sh" &&
        LANG=C.UTF-8 script -qec "wine '$build/bin/Tiltmend-console.exe' --dry-run 'Z:$dir'" /dev/null)"
    rm -rf "$dir"
    if [[ ($out == *"Rotating 90° ⤾ CW"* || $out == *"Rotating 90° CW"*) &&
        $out == *"été.jpg (dry run)"* ]]; then
        echo "console twin in a terminal: names and 90° intact"
        return 0
    fi
    echo "console twin in a terminal: characters garbled:"
    echo "$out"
    return 1
}
