"""Tiltmend's benchmark: turning photos and scanning upright ones, against the
peers measured in the same run, tools alternating round by round on fresh copies."""

import os
import platform
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = sys.argv[1]
BUILD = os.path.join(ROOT, "build")
CORPUS = os.path.join(ROOT, "bench", "corpus")
TURN = os.path.join(CORPUS, "turn")      # 40 photos of 4000x3000 with orientation 6
UPRIGHT = os.path.join(CORPUS, "upright")  # 2000 upright photos of 1-2 MB
ROUNDS = int(os.environ.get("BENCH_ROUNDS", "3"))
TILTMEND = os.path.join(BUILD, "tiltmend")


def run(command, **kwargs):
    subprocess.run(command, check=True, **kwargs)


def make_photo(path, width, height, seed, orientation, quality):
    ppm = subprocess.run([os.path.join(BUILD, "bench", "bench_corpus"), str(width), str(height),
                          str(seed)], check=True, capture_output=True).stdout
    with open(path, "wb") as out:
        subprocess.run(["cjpeg", "-quality", str(quality), "-sample", "2x1"], input=ppm,
                       stdout=out, check=True)
    run(["exiv2", "-q", "-M", "set Exif.Image.Orientation Short %d" % orientation,
         "-M", "set Exif.Photo.DateTimeOriginal Ascii 2021:06:15 10:30:00", path])


def make_corpus():
    if os.path.isdir(TURN) and len(os.listdir(UPRIGHT)) == 2000:
        return
    shutil.rmtree(CORPUS, ignore_errors=True)
    os.makedirs(TURN)
    os.makedirs(UPRIGHT)
    print("making the corpus (once)...", flush=True)
    for i in range(40):
        make_photo(os.path.join(TURN, "photo%02d.jpg" % i), 4000, 3000, i, 6, 90)
    masters = []
    for i in range(20):
        path = os.path.join(CORPUS, "upright%02d.jpg" % i)
        make_photo(path, 2000, 1500 + 8 * i, 100 + i, 1, 93)
        masters.append(path)
    for i in range(2000):
        shutil.copyfile(masters[i % 20], os.path.join(UPRIGHT, "u%04d.jpg" % i))
    for path in masters:
        os.remove(path)


def drop_cache(folder):
    """Takes the files of a folder out of the page cache, for cold reads."""
    for name in os.listdir(folder):
        fd = os.open(os.path.join(folder, name), os.O_RDONLY)
        try:
            os.fdatasync(fd)
            os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
        finally:
            os.close(fd)


def config_dir():
    folder = tempfile.mkdtemp(prefix="tiltmend-bench-config-")
    os.makedirs(os.path.join(folder, "Korvello"))
    with open(os.path.join(folder, "Korvello", "Tiltmend.ini"), "w") as ini:
        ini.write("[General]\nsetFileToExifTimestamp=false\ntrim=true\n")
    return folder


CONFIG = config_dir()
ENV = dict(os.environ, XDG_CONFIG_HOME=CONFIG)
ENV.pop("QT_QPA_PLATFORM", None)


def photos(folder):
    return sorted(os.path.join(folder, n) for n in os.listdir(folder))


def jpegtran_loop(folder):
    for path in photos(folder):
        run(["jpegtran", "-rotate", "90", "-copy", "all", "-outfile", path, path])


TURNERS = {
    "tiltmend": lambda d: run([TILTMEND, "--console", d], env=ENV, stdout=subprocess.DEVNULL),
    "tiltmend -j%d" % os.cpu_count(): lambda d: run(
        [TILTMEND, "--console", "-j", str(os.cpu_count()), d], env=ENV,
        stdout=subprocess.DEVNULL),
    "exiftran -ai": lambda d: run(["exiftran", "-ai"] + photos(d), stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL),
    "jhead -autorot": lambda d: run(["jhead", "-autorot"] + photos(d), stdout=subprocess.DEVNULL),
    "jpegtran loop": jpegtran_loop,
}

def read_whole(folder):
    for path in photos(folder):
        with open(path, "rb") as photo:
            while photo.read(1 << 20):
                pass


SCANNERS = {
    "reading whole files": read_whole,
    "tiltmend --dry-run": lambda d: run([TILTMEND, "--console", "--dry-run", d], env=ENV,
                                        stdout=subprocess.DEVNULL),
    "jhead": lambda d: run(["jhead"] + photos(d), stdout=subprocess.DEVNULL),
    "exiv2 -g Orientation": lambda d: run(
        ["exiv2", "-g", "Exif.Image.Orientation", "-Pv"] + photos(d), stdout=subprocess.DEVNULL),
}


def timed(action, folder):
    start = time.perf_counter()
    action(folder)
    return time.perf_counter() - start


def bench_turning():
    times = {name: [] for name in TURNERS}
    work = tempfile.mkdtemp(prefix="tiltmend-bench-")
    for round_ in range(ROUNDS):
        names = list(TURNERS)
        names = names[round_ % len(names):] + names[:round_ % len(names)]
        for name in names:
            folder = os.path.join(work, "r%d" % round_)
            shutil.rmtree(folder, ignore_errors=True)
            shutil.copytree(TURN, folder)
            times[name].append(timed(TURNERS[name], folder) / 40)
    shutil.rmtree(work)
    return {name: statistics.median(values) for name, values in times.items()}


def bench_scanning(cold):
    times = {name: [] for name in SCANNERS}
    for round_ in range(ROUNDS):
        names = list(SCANNERS)
        names = names[round_ % len(names):] + names[:round_ % len(names)]
        for name in names:
            if cold:
                drop_cache(UPRIGHT)
            else:
                SCANNERS[name](UPRIGHT)  # warm the cache first
            times[name].append(2000 / timed(SCANNERS[name], UPRIGHT))
    return {name: statistics.median(values) for name, values in times.items()}


def peak_memory_kb(folder):
    result = subprocess.run(["/usr/bin/time", "-f", "%M", TILTMEND, "--console", "--dry-run",
                             folder], env=ENV, stdout=subprocess.DEVNULL, capture_output=False,
                            stderr=subprocess.PIPE, text=True, check=True)
    return int(result.stderr.strip().splitlines()[-1])


def machine():
    model = ""
    with open("/proc/cpuinfo") as info:
        for line in info:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    with open("/proc/meminfo") as info:
        memory = int(info.readline().split()[1]) // 1024 // 1024
    versions = subprocess.run(["sh", "-c", "jpegtran -v </dev/null 2>&1 | head -1; "
                               "exiv2 --version | head -1; exiftran -h 2>&1 | head -0; "
                               "jhead -V"], capture_output=True, text=True).stdout
    return "%s, %d cores, %d GiB, %s %s\n%s" % (model, os.cpu_count(), memory, platform.system(),
                                               platform.release(), versions.strip())


def main():
    make_corpus()
    print("machine:", machine())
    print("rounds:", ROUNDS)

    turning = bench_turning()
    print("\n== turning 40 photos of 4000x3000 (orientation 6), seconds per photo, median")
    floor = turning["jpegtran loop"]
    exiftran = turning["exiftran -ai"]
    for name, seconds in turning.items():
        print("%-18s %7.3f s  %5.2fx jpegtran  %5.2fx exiftran" % (name, seconds,
                                                                     seconds / floor,
                                                                     seconds / exiftran))
    parallel = turning["tiltmend -j%d" % os.cpu_count()]
    print("targets: sequential <= 1.05x jpegtran: %s; <= 1.10x exiftran: %s; "
          "parallel >= 1.7x faster than exiftran: %s (%.2fx)" % (
              turning["tiltmend"] <= 1.05 * floor, turning["tiltmend"] <= 1.10 * exiftran,
              exiftran / parallel >= 1.7, exiftran / parallel))

    completion = subprocess.run([os.path.join(BUILD, "bench", "bench_inprocess"), "completion",
                                 photos(TURN)[0]], capture_output=True, text=True,
                                check=True).stdout.split()
    print("\n== keeping a turned 12-megapixel photo complete: %s ms, next to jpegtran's own %s ms"
          % (completion[1], completion[3]))

    for cold in (False, True):
        scanning = bench_scanning(cold)
        print("\n== scanning 2000 upright photos (%s cache), photos per second, median"
              % ("cold" if cold else "warm"))
        for name, rate in scanning.items():
            print("%-22s %8.0f /s" % (name, rate))
        if cold:
            ours = scanning["tiltmend --dry-run"]
            print("targets: >= 5x faster than reading whole files: %s (%.1fx); within 1.5x of "
                  "jhead: %s (%.2fx)" % (ours / scanning["reading whole files"] >= 5,
                                        ours / scanning["reading whole files"],
                                        scanning["jhead"] / ours <= 1.5, scanning["jhead"] / ours))

    small = tempfile.mkdtemp(prefix="tiltmend-bench-small-")
    for path in photos(UPRIGHT)[:200]:
        os.link(path, os.path.join(small, os.path.basename(path)))
    print("\n== peak memory of a console dry run: 200 photos %d KiB, 2000 photos %d KiB" % (
        peak_memory_kb(small), peak_memory_kb(UPRIGHT)))
    shutil.rmtree(small)

    lines = subprocess.run([os.path.join(BUILD, "bench", "bench_inprocess"), "lines"],
                           capture_output=True, text=True, check=True).stdout
    print("\n== main output, cost of one more line (microseconds)")
    print(lines.strip())
    shutil.rmtree(CONFIG)


main()
