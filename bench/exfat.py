# SPDX-License-Identifier: GPL-3.0-or-later
"""A photo on an exFAT card rewritten in place (its time put back, as rsync
--inplace -t does) at a random moment of its turn: the rewrite must either be
in the photo after the turn, or the turn refused. Counts the rewrites lost."""

import os
import random
import subprocess
import sys
import tempfile
import time

ROOT = sys.argv[1]
TRIES = int(sys.argv[2]) if len(sys.argv) > 2 else 200
BUILD = os.path.join(ROOT, "build")
OLD, NEW = b"REWRITE-MARK-OLD", b"REWRITE-MARK-NEW"


def run(command, **kwargs):
    return subprocess.run(command, check=True, capture_output=True, **kwargs)


def make_photo(path):
    ppm = run([os.path.join(BUILD, "bench", "bench_corpus"), "1600", "1200", "7"]).stdout
    with open(path, "wb") as photo:
        photo.write(run(["cjpeg", "-quality", "90"], input=ppm).stdout)
    run(["exiv2", "-M", "set Exif.Image.Orientation Short 6",
         "-M", "set Exif.Photo.UserComment charset=Ascii " + OLD.decode(), path])


def rewrite(path):
    """Puts NEW where OLD is, in place, and the file's times back. False when
    there was no photo to write to: exfat-fuse replaces a file by removing it
    first and renaming the new one after, a moment without a photo."""
    try:
        stat = os.stat(path)
        photo = open(path, "r+b")
    except FileNotFoundError:
        return False
    with photo:
        at = photo.read().find(OLD)
        if at < 0:
            return False
        photo.seek(at)
        photo.write(NEW)
    os.utime(path, ns=(stat.st_atime_ns, stat.st_mtime_ns))
    return True


def main():
    with tempfile.TemporaryDirectory() as place:
        image, card = os.path.join(place, "card.img"), os.path.join(place, "card")
        os.mkdir(card)
        with open(image, "wb") as disk:
            disk.truncate(256 << 20)
        run(["mkfs.exfat", image])
        device = run(["losetup", "-f", "--show", image]).stdout.decode().strip()
        run(["mount.exfat-fuse", device, card])
        env = dict(os.environ, XDG_CONFIG_HOME=place, XDG_STATE_HOME=place, XDG_DATA_HOME=place)
        env.pop("DISPLAY", None)
        master = os.path.join(place, "master.jpg")
        make_photo(master)
        # How long a turn takes, for the moments the rewrites come at.
        photo = os.path.join(card, "IMG_0001.JPG")
        run(["cp", master, photo])
        started = time.monotonic()
        subprocess.run([os.path.join(BUILD, "tiltmend"), "-c", photo], env=env,
                       capture_output=True)
        span = time.monotonic() - started
        lost = refused = carried = absent = 0
        try:
            for _ in range(TRIES):
                run(["cp", master, photo])
                turn = subprocess.Popen([os.path.join(BUILD, "tiltmend"), "-c", photo], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                time.sleep(random.uniform(0, span))
                if not rewrite(photo):
                    absent += 1
                    turn.wait()
                    continue
                turn.wait()
                with open(photo, "rb") as result:
                    data = result.read()
                if NEW in data:
                    carried += 1 if turn.returncode == 0 else 0
                    refused += 1 if turn.returncode != 0 else 0
                else:
                    lost += 1
        finally:
            run(["umount", card])
            run(["losetup", "-d", device])
        print(f"exfat_rewrites {TRIES} turn_s {span:.3f} kept_by_refusal {refused} "
              f"carried_into_the_turn {carried} lost {lost} no_photo_to_write_to {absent}")


main()
