# SPDX-License-Identifier: GPL-3.0-or-later
# The environment every Wine program of the Windows suite runs in: the suite's
# own prefix, headless, quiet. Source it.
export WINEPREFIX="${TILTMEND_WINEPREFIX:?run the Windows suite through scripts/windows/suite.sh}"
export WINEDEBUG=-all
# No Mono or Gecko installer dialogs, no menu entries on the Linux desktop.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
# Wine's Recycle Bin is the desktop's trash: the suite's own, in its prefix.
export XDG_DATA_HOME="$WINEPREFIX/data"
mkdir -p "$XDG_DATA_HOME"
