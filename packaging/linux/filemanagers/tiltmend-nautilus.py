# SPDX-License-Identifier: GPL-3.0-or-later
"""Tiltmend in GNOME Files (Nautilus 43 and later, nautilus-python): "Turn
upright with Tiltmend" for selected JPEG photos and folders, all of them in one
start (one run, one window), and "Open in Tiltmend" for one of them. Nothing is
offered for other files, nor for a selection that holds any."""

import locale
import subprocess

import gi

gi.require_version("Nautilus", "4.0")
from gi.repository import GObject, Nautilus  # noqa: E402

PROGRAM = "tiltmend"
PHOTO_TYPES = {"image/jpeg", "image/pjpeg"}
WORDS = {
    "turn": {
        "": "Turn upright with Tiltmend",
        "de": "Mit Tiltmend aufrichten",
        "fr": "Redresser avec Tiltmend",
        "es": "Enderezar con Tiltmend",
    },
    "open": {
        "": "Open in Tiltmend",
        "de": "In Tiltmend öffnen",
        "fr": "Ouvrir dans Tiltmend",
        "es": "Abrir en Tiltmend",
    },
}


def words(key):
    language = (locale.getlocale(locale.LC_MESSAGES)[0] or "").split("_")[0]
    return WORDS[key].get(language, WORDS[key][""])


def local_path(item):
    """The path of a photo or folder on this machine, or None for anything else."""
    location = item.get_location()
    path = location.get_path() if location else None
    if path is None:
        return None
    if item.is_directory() or item.get_mime_type() in PHOTO_TYPES:
        return path
    return None


def start(arguments):
    """Starts Tiltmend on its own, so that it outlives this menu."""
    subprocess.Popen([PROGRAM] + arguments, start_new_session=True,
                     stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                     stderr=subprocess.DEVNULL)


class TiltmendMenu(GObject.GObject, Nautilus.MenuProvider):
    def get_file_items(self, files):
        paths = [local_path(item) for item in files]
        if not paths or None in paths:
            return []
        turn = Nautilus.MenuItem(name="Tiltmend::Turn", label=words("turn"), icon=PROGRAM)
        turn.connect("activate", lambda _item: start(paths))
        items = [turn]
        if len(paths) == 1:
            opened = Nautilus.MenuItem(name="Tiltmend::Open", label=words("open"), icon=PROGRAM)
            opened.connect("activate", lambda _item: start(["--open"] + paths))
            items.append(opened)
        return items
