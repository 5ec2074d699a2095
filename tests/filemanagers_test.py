# SPDX-License-Identifier: GPL-3.0-or-later
"""The package's entries for the file managers, as those read them: the GNOME
Files extension loaded with the real Nautilus bindings and asked for its items,
the Nemo actions and the FileManager-Actions entry by their forms' keys, all
named the same in every language. Usage: filemanagers_test.py ROOT (the
unpacked package). Run with the system's Python, which has gi."""

import configparser
import importlib.util
import os
import sys

ROOT = sys.argv[1]
SHARE = os.path.join(ROOT, "usr", "share")
NAMES = {"": "Turn upright with Tiltmend", "de": "Mit Tiltmend aufrichten",
         "fr": "Redresser avec Tiltmend", "es": "Enderezar con Tiltmend"}
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def entry(path):
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str  # keys keep their case
    with open(path, encoding="utf-8") as text:
        parser.read_file(text)
    return parser


def names_of(group, what):
    for language, name in NAMES.items():
        key = "Name" if not language else f"Name[{language}]"
        check(group.get(key) == name, f"{what}: {key} is {group.get(key)!r}, not {name!r}")


# Nemo: its own form of action files.
nemo = entry(os.path.join(SHARE, "nemo", "actions", "tiltmend.nemo_action"))["Nemo Action"]
names_of(nemo, "Nemo")
check(nemo.get("Exec") == "tiltmend %F", "Nemo: one start with every path")
check(nemo.get("Selection") == "notnone", "Nemo: offered for any selection")
check({"image/jpeg", "inode/directory"} <= set(nemo.get("Mimetypes", "").split(";")),
      "Nemo: photos and folders")
opened = entry(os.path.join(SHARE, "nemo", "actions", "tiltmend-open.nemo_action"))["Nemo Action"]
check(opened.get("Selection") == "s" and opened.get("Exec") == "tiltmend --open %F",
      "Nemo: Open in Tiltmend for one photo or folder")

# The FileManager-Actions form (Caja, PCManFM-Qt): the entry and its profile.
fma = entry(os.path.join(SHARE, "file-manager", "actions", "tiltmend.desktop"))
action = fma["Desktop Entry"]
check(action.get("Type") == "Action", "FileManager-Actions: Type=Action")
names_of(action, "FileManager-Actions")
for profile in filter(None, action.get("Profiles", "").split(";")):
    group = fma[f"X-Action-Profile {profile}"]
    check(group.get("Exec") == "tiltmend %F", "FileManager-Actions: one start with every path")
    check({"image/jpeg", "inode/directory"} <= set(group.get("MimeTypes", "").split(";")),
          "FileManager-Actions: photos and folders")
    check(group.get("SelectionCount") == ">0", "FileManager-Actions: any selection")

# Thunar's Send To: a desktop entry (desktop-file-validate checks its form).
sendto = entry(os.path.join(SHARE, "Thunar", "sendto", "tiltmend.desktop"))["Desktop Entry"]
names_of(sendto, "Thunar")
check(sendto.get("Exec") == "tiltmend %F", "Thunar: one start with every path")

# GNOME Files: the extension, asked as Nautilus asks it.
found = importlib.util.spec_from_file_location(
    "tiltmend_extension", os.path.join(SHARE, "nautilus-python", "extensions", "tiltmend.py"))
extension = importlib.util.module_from_spec(found)
found.loader.exec_module(extension)
started = []
extension.start = started.append


class Location:
    def __init__(self, path):
        self.path = path

    def get_path(self):
        return self.path


class File:
    """What Nautilus hands an extension for each selected file."""

    def __init__(self, path, mime, folder=False):
        self.path, self.mime, self.folder = path, mime, folder

    def get_location(self):
        return Location(self.path)

    def get_mime_type(self):
        return self.mime

    def is_directory(self):
        return self.folder


menu = extension.TiltmendMenu()
two_and_a_folder = [File("/p/a.jpg", "image/jpeg"), File("/p/b.JPG", "image/jpeg"),
                    File("/p/trip", "inode/directory", True)]
items = menu.get_file_items(two_and_a_folder)
check([item.props.label for item in items] == [NAMES[""]],
      f"Nautilus, two photos and a folder: {[item.props.label for item in items]}")
for item in items:
    item.activate()
check(started == [["/p/a.jpg", "/p/b.JPG", "/p/trip"]], f"Nautilus started {started}")
started.clear()
one = menu.get_file_items([File("/p/a.jpg", "image/jpeg")])
check([item.props.label for item in one] == [NAMES[""], "Open in Tiltmend"],
      "Nautilus, one photo: Turn upright and Open")
one[1].activate()
check(started == [["--open", "/p/a.jpg"]], f"Nautilus Open started {started}")
check(menu.get_file_items([File("/p/doc.pdf", "application/pdf")]) == [], "Nautilus, a PDF")
check(menu.get_file_items([File("/p/a.jpg", "image/jpeg"), File("/p/doc.pdf", "application/pdf")])
      == [], "Nautilus, a photo and a PDF")
check(menu.get_file_items([]) == [], "Nautilus, nothing")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("file-manager entries as their file managers read them")
