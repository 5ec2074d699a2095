#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Tiltmend for the desktop: the program, its icon, a desktop entry
# (application menus, "Open With" for JPEG photos and folders), and context-menu
# entries for Dolphin (service menu) and Nautilus (script). Opening a photo or a
# folder with Tiltmend shows it and turns nothing; only the context-menu entries
# turn. The install never changes which programs open photos and folders.
#
#   scripts/install.sh [--user|--system] [--prefix DIR] [--no-start]   install
#   scripts/install.sh [--user|--system] [--prefix DIR] --uninstall
#
# --user (default) installs under ~/.local, --system under /usr/local; --prefix
# overrides either. Run from a terminal on a desktop, it then starts Tiltmend
# with its first-use introduction, unless --no-start. --uninstall removes
# exactly what the install recorded.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

scope=user
prefix=""
uninstall=0
start=1
while [ $# -gt 0 ]; do
    case "$1" in
        --user) scope=user ;;
        --system) scope=system ;;
        --prefix) prefix="$2"; shift ;;
        --uninstall) uninstall=1 ;;
        --no-start) start=0 ;;
        *) echo "install.sh: unknown argument $1" >&2; exit 2 ;;
    esac
    shift
done
if [ -z "$prefix" ]; then
    if [ "$scope" = user ]; then prefix="$HOME/.local"; else prefix=/usr/local; fi
fi
manifest="$prefix/share/tiltmend/installed-files"

if [ $uninstall -eq 1 ]; then
    [ -f "$manifest" ] || { echo "install.sh: nothing installed under $prefix" >&2; exit 1; }
    # Files first, then the folders the install made, deepest first.
    grep '^file ' "$manifest" | cut -d' ' -f2- | while IFS= read -r path; do rm -f "$path"; done
    rm -f "$manifest"
    applications="$prefix/share/applications"
    if grep -qxF "dir $applications" "$manifest.dirs" 2>/dev/null; then
        rm -f "$applications/mimeinfo.cache" # made by update-desktop-database for our entry
    elif command -v update-desktop-database >/dev/null; then
        update-desktop-database -q "$applications" 2>/dev/null || true
    fi
    made="$(grep '^dir ' "$manifest.dirs" 2>/dev/null | cut -d' ' -f2- | sort -r)"
    rm -f "$manifest.dirs"
    rmdir "$prefix/share/tiltmend" 2>/dev/null || true
    while IFS= read -r dir; do
        [ -n "$dir" ] && { rmdir "$dir" 2>/dev/null || true; }
    done <<< "$made"
    echo "Tiltmend removed from $prefix"
    exit 0
fi

if [ ! -x "$TILTMEND_ROOT/build/tiltmend" ]; then
    install_missing "${TILTMEND_PACKAGES[@]}"
    build_tiltmend
fi

# Which programs open photos and folders before the install.
opened_by=(image/jpeg inode/directory)
declare -A default_before=()
if command -v xdg-mime >/dev/null; then
    for type in "${opened_by[@]}"; do
        default_before[$type]="$(xdg-mime query default "$type" 2>/dev/null || true)"
    done
fi

made_dirs=()
make_dir() {
    local dir="$1" missing=()
    while [ ! -d "$dir" ]; do missing+=("$dir"); dir="$(dirname "$dir")"; done
    mkdir -p "$1"
    made_dirs+=("${missing[@]}")
}
installed=()
put() { # put MODE SOURCE TARGET
    make_dir "$(dirname "$3")"
    install -m "$1" "$2" "$3"
    installed+=("$3")
}

program="$prefix/bin/tiltmend"
share="$prefix/share"
put 755 "$TILTMEND_ROOT/build/tiltmend" "$program"
# The window program and the image reader module, where tiltmend looks for them.
put 755 "$TILTMEND_ROOT/build/tiltmend-window" "$prefix/libexec/tiltmend/tiltmend-window"
put 644 "$TILTMEND_ROOT/build/tiltmend-imagereader.so" "$prefix/libexec/tiltmend/tiltmend-imagereader.so"
for icon in "$TILTMEND_ROOT"/build/icons/*/apps/tiltmend.png; do
    size="${icon%/apps/tiltmend.png}"
    put 644 "$icon" "$share/icons/hicolor/${size##*/}/apps/tiltmend.png"
done
put 644 "$TILTMEND_ROOT/resources/tiltmend.svg" "$share/icons/hicolor/scalable/apps/tiltmend.svg"

# Entries name the program by its full path, so they work without it on the PATH.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
sed "s|^Exec=tiltmend|Exec=$program|" "$TILTMEND_ROOT/packaging/tiltmend.desktop" > "$work/tiltmend.desktop"
put 644 "$work/tiltmend.desktop" "$share/applications/tiltmend.desktop"
sed "s|^Exec=tiltmend|Exec=$program|" "$TILTMEND_ROOT/packaging/tiltmend-servicemenu.desktop" > "$work/servicemenu.desktop"
# Dolphin runs service menus only when they are executable.
put 755 "$work/servicemenu.desktop" "$share/kio/servicemenus/tiltmend.desktop"

if [ "$scope" = user ]; then
    cat > "$work/nautilus" <<SCRIPT
#!/bin/sh
# Nautilus passes the selected paths one per line: they make one run.
IFS='
'
set -f
exec "$program" \$NAUTILUS_SCRIPT_SELECTED_FILE_PATHS
SCRIPT
    put 755 "$work/nautilus" "$share/nautilus/scripts/Turn upright with Tiltmend"
fi

command -v update-desktop-database >/dev/null && update-desktop-database -q "$share/applications" 2>/dev/null || true

# A desktop that had a program for photos or folders only by the order of its
# entries would now pick ours: keep its choice in a defaults file of our own.
pins="$share/applications/mimeapps.list"
pinned=()
for type in "${!default_before[@]}"; do
    [ -n "${default_before[$type]}" ] || continue
    now="$(xdg-mime query default "$type" 2>/dev/null || true)"
    [ "$now" != "${default_before[$type]}" ] && pinned+=("$type=${default_before[$type]}")
done
if [ ${#pinned[@]} -gt 0 ]; then
    if [ -e "$pins" ]; then
        echo "install.sh: $pins exists; set the defaults back yourself: ${pinned[*]}" >&2
    else
        { echo "[Default Applications]"; printf '%s\n' "${pinned[@]}"; } > "$work/mimeapps.list"
        put 644 "$work/mimeapps.list" "$pins"
    fi
fi

make_dir "$(dirname "$manifest")"
for path in "${installed[@]}"; do echo "file $path"; done > "$manifest"
for dir in "${made_dirs[@]}"; do echo "dir $dir"; done > "$manifest.dirs"
echo "Tiltmend installed under $prefix"
if [ $start -eq 1 ] && [ "$scope" = user ] && [ -t 1 ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
    setsid "$program" --tutorial > /dev/null 2>&1 < /dev/null &
fi
