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
        wineserver --wait
    )
    # One suite at a time: they share the prefix, and with it one registry.
    (cd "$build" && ctest --output-on-failure) || status=$?
    WINEPREFIX="$TILTMEND_WINEPREFIX" wineserver --kill
    rm -rf "$TILTMEND_WINEPREFIX"
    return $status
}
