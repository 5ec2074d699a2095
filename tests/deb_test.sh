#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as Debian checks it: lintian finds no error, the AppStream
# metadata validates, the unpacked program starts without a display and finds its
# parts, its manual page renders, systemd accepts its watch services, the file
# managers' entries are as their file managers read them, and (as root) an
# install with dpkg -i runs what the entries start, and a purge with dpkg -P
# leaves nothing of it behind. Exit 77 (skipped) when the package is not built.
set -euo pipefail
deb=$(ls "$1"/tiltmend_*_amd64.deb 2>/dev/null | head -1 || true)
[ -n "$deb" ] || { echo "no package in $1: cpack -G DEB makes it"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# lintian refuses nothing as root but says so on standard error.
lintian --fail-on error "$deb" 2>/dev/null | tee "$work/lintian"
if grep -q '^E:' "$work/lintian"; then echo "lintian reports errors"; exit 1; fi

# The description as apt shows it: plain lines, no list separators at their heads.
if dpkg-deb -f "$deb" Description | grep -q '^ *;'; then
    echo "the description has list separators:"; dpkg-deb -f "$deb" Description; exit 1
fi
dpkg-deb -x "$deb" "$work/root"
appstreamcli validate --pedantic --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml
desktop-file-validate "$work"/root/usr/share/applications/*.desktop \
    "$work"/root/usr/share/kio/servicemenus/*.desktop "$work"/root/usr/share/Thunar/sendto/*.desktop
# GNOME Files, Nemo, Caja and PCManFM-Qt, Thunar: their entries by their own forms.
/usr/bin/python3 "$(dirname "$0")/filemanagers_test.py" "$work/root"
for language in de fr es; do
    grep -q "^Comment\[$language\]=" "$work"/root/usr/share/applications/tiltmend.desktop ||
        { echo "the desktop entry has no comment in $language"; exit 1; }
done
# The user guide the window's Help leads to.
grep -q '<h1>Tiltmend user guide</h1>' "$work/root/usr/share/doc/tiltmend/guide/index.html" ||
    { echo "no user guide in the package"; exit 1; }
# The icon at every size the app grids and title bars ask for, and scalable.
for icon in scalable/apps/tiltmend.svg 16x16/apps/tiltmend.png 512x512/apps/tiltmend.png; do
    [ -s "$work/root/usr/share/icons/hicolor/$icon" ] || { echo "no icon $icon"; exit 1; }
done
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/bin/tiltmend" --version)
[ "$version" = "Tiltmend $(dpkg-deb -f "$deb" Version)" ] || { echo "--version said: $version"; exit 1; }
# In the package's own layout: the console finds the image reader module (needed
# for a photo without EXIF), and the window program is started for the window (Qt
# then refuses the made-up platform).
mkdir "$work/photos"
{ printf 'P6\n8 8\n255\n'; head -c 192 /dev/zero; } | cjpeg > "$work/photos/plain.jpg"
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/bin/tiltmend" --console --dry-run "$work/photos" 2>&1)
if grep -q 'imagereader' <<<"$said"; then echo "$said"; exit 1; fi
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=de_DE.UTF-8 \
    "$work/root/usr/bin/tiltmend" --console --dry-run "$work/photos" 2>&1)
grep -q 'Ordnerinhalt wird durchsucht' <<<"$said" || { echo "not in German: $said"; exit 1; }
said=$(QT_QPA_PLATFORM=no-such-platform "$work/root/usr/bin/tiltmend" 2>&1 || true)
grep -q 'platform plugin' <<<"$said" || { echo "the window program did not start: $said"; exit 1; }
man -l --warnings "$work/root/usr/share/man/man1/tiltmend.1.gz" > "$work/page" 2> "$work/warnings"
grep -q -- '--dry-run' "$work/page" || { echo "the manual page lacks the options"; exit 1; }
[ ! -s "$work/warnings" ] || { cat "$work/warnings"; exit 1; }
# The watch services as systemd reads them, for a folder as an instance.
for kind in user system; do
    cp "$work/root/usr/lib/systemd/$kind/tiltmend-watch@.service" "$work/tiltmend-watch@srv-photos.service"
    sed -i "s|/usr/bin/tiltmend|$work/root/usr/bin/tiltmend|" "$work/tiltmend-watch@srv-photos.service"
    mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
    # Its warnings too (a path that is not absolute, an unsafe user) fail.
    said=$(XDG_RUNTIME_DIR="$work/runtime" systemd-analyze $([ $kind = user ] && echo --user) \
        --man=no verify "$work/tiltmend-watch@srv-photos.service" 2>&1) &&
        [ -z "$said" ] || { echo "systemd-analyze on the $kind unit: $said"; exit 1; }
done
# Never a default program for photos or folders: offered in "Open With" only.
! grep -rq 'mimeapps' "$work/root" || { echo "the package sets default programs"; exit 1; }

if [ "$(id -u)" -ne 0 ] || dpkg-query -W tiltmend >/dev/null 2>&1; then
    echo "install and purge not tried (not root, or tiltmend installed already)"
    exit 0
fi
dpkg -i "$deb" > /dev/null
trap 'dpkg -P tiltmend > /dev/null 2>&1 || true; rm -rf "$work"' EXIT
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM tiltmend --version)" = "$version" ]
# What every file manager's entry starts for two photos (Exec=tiltmend %F, the
# extension likewise): one window that turns both in one run and closes itself.
mkdir -p "$work/chosen" "$work/config/Korvello"
printf '[General]\ncloseAppAfterContextMenuRotate=true\nsetFileToExifTimestamp=false\n' \
    > "$work/config/Korvello/Tiltmend.ini"
for name in a b; do
    cp "$work/photos/plain.jpg" "$work/chosen/$name.jpg"
    exiv2 -M "set Exif.Image.Orientation Short 6" "$work/chosen/$name.jpg"
done
XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/config" QT_QPA_PLATFORM=offscreen \
    timeout 60 tiltmend "$work/chosen/a.jpg" "$work/chosen/b.jpg" > /dev/null 2>&1 ||
    { echo "the entries' command did not end by itself after its run"; exit 1; }
for name in a b; do
    [ "$(exiv2 -K Exif.Image.Orientation -Pv "$work/chosen/$name.jpg")" = 1 ] ||
        { echo "$name.jpg was not turned by the entries' command"; exit 1; }
done
dpkg -P tiltmend > /dev/null
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\.||' | while read -r path; do
    if [ -f "$path" ]; then echo "left behind: $path"; exit 1; fi
done
echo "lintian clean of errors, metadata valid, installed and purged without a trace"
