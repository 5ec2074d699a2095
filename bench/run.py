"""Tiltmend's benchmark: turning photos and scanning upright ones, against the
peers measured in the same run, tools alternating round by round on fresh copies."""

import os
import platform
import resource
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
# As phones and cameras write them: optimised Huffman tables, a date, and half
# of them an EXIF thumbnail of 160x120.
PHONE12 = os.path.join(CORPUS, "phone12")  # 20 photos of 4000x3000
PHONE2 = os.path.join(CORPUS, "phone2")    # 40 photos of 1632x1224
# What Tiltmend gives the tools it starts (engine/toolrunner.cpp).
TOOL_ENV = dict(os.environ, GLIBC_TUNABLES="glibc.malloc.hugetlb=1:"
                "glibc.malloc.mmap_threshold=33554432:glibc.malloc.top_pad=16777216")
ROUNDS = int(os.environ.get("BENCH_ROUNDS", "3"))
TILTMEND = os.path.join(BUILD, "tiltmend")


def run(command, **kwargs):
    subprocess.run(command, check=True, **kwargs)


def make_photo(path, width, height, seed, orientation, quality, optimised=False,
               thumbnail=False):
    def encode(w, h, target, extra):
        ppm = subprocess.run([os.path.join(BUILD, "bench", "bench_corpus"), str(w), str(h),
                              str(seed)], check=True, capture_output=True).stdout
        with open(target, "wb") as out:
            subprocess.run(["cjpeg", "-quality", str(quality), "-sample", "2x1"] + extra,
                           input=ppm, stdout=out, check=True)
    encode(width, height, path, ["-optimize"] if optimised else [])
    run(["exiv2", "-q", "-M", "set Exif.Image.Orientation Short %d" % orientation,
         "-M", "set Exif.Photo.DateTimeOriginal Ascii 2021:06:15 10:30:00", path])
    if thumbnail:
        # exiv2 -it takes the thumbnail from NAME-thumb.jpg beside the photo.
        thumb = path[:-4] + "-thumb.jpg"
        encode(160, 120, thumb, ["-optimize"])
        run(["exiv2", "-q", "-it", path])
        os.remove(thumb)


def make_phone_corpus(folder, count, width, height):
    if os.path.isdir(folder) and len(os.listdir(folder)) == count:
        return
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    print("making %s (once)..." % os.path.basename(folder), flush=True)
    for i in range(count):
        make_photo(os.path.join(folder, "photo%02d.jpg" % i), width, height, 300 + i, 6, 92,
                   optimised=True, thumbnail=i % 2 == 0)


def make_corpus():
    make_phone_corpus(PHONE12, 20, 4000, 3000)
    make_phone_corpus(PHONE2, 40, 1632, 1224)
    if os.path.isdir(TURN) and len(os.listdir(UPRIGHT)) == 2000:
        return
    shutil.rmtree(TURN, ignore_errors=True)
    shutil.rmtree(UPRIGHT, ignore_errors=True)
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


def config_dir(options):
    folder = tempfile.mkdtemp(prefix="tiltmend-bench-config-")
    os.makedirs(os.path.join(folder, "Korvello"))
    with open(os.path.join(folder, "Korvello", "Tiltmend.ini"), "w") as ini:
        ini.write("[General]\n" + options)
    return folder


def environment(config):
    env = dict(os.environ, XDG_CONFIG_HOME=config)
    env.pop("QT_QPA_PLATFORM", None)
    return env


CONFIG = config_dir("setFileToExifTimestamp=false\ntrim=true\n")
ENV = environment(CONFIG)
# As a user has it after the first start: the file time set from the photo's date.
DEFAULTS = config_dir("")
DEFAULT_ENV = environment(DEFAULTS)


def photos(folder):
    return sorted(os.path.join(folder, n) for n in os.listdir(folder))


def jpegtran_loop(folder):
    for path in photos(folder):
        run(["jpegtran", "-rotate", "90", "-copy", "all", "-outfile", path, path])


def turners(env):
    return {
        "tiltmend": lambda d: run([TILTMEND, "--console", d], env=env, stdout=subprocess.DEVNULL),
        "tiltmend -j2": lambda d: run([TILTMEND, "--console", "-j", "2", d], env=env,
                                      stdout=subprocess.DEVNULL),
        "exiftran -ai": lambda d: run(["exiftran", "-ai"] + photos(d), stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL),
        "jhead -autorot": lambda d: run(["jhead", "-autorot"] + photos(d),
                                        stdout=subprocess.DEVNULL),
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


def bench_turning(source, env):
    """Seconds per photo, median of the rounds, each tool on a fresh copy."""
    tools = turners(env)
    count = len(os.listdir(source))
    times = {name: [] for name in tools}
    work = tempfile.mkdtemp(prefix="tiltmend-bench-")
    for round_ in range(ROUNDS):
        names = list(tools)
        names = names[round_ % len(names):] + names[:round_ % len(names)]
        for name in names:
            folder = os.path.join(work, "r%d" % round_)
            shutil.rmtree(folder, ignore_errors=True)
            shutil.copytree(source, folder)
            times[name].append(timed(tools[name], folder) / count)
    shutil.rmtree(work)
    return {name: statistics.median(values) for name, values in times.items()}


def report_turning(title, turning):
    print("\n== turning %s, seconds per photo, median" % title)
    floor = turning["jpegtran loop"]
    exiftran = turning["exiftran -ai"]
    for name, seconds in turning.items():
        print("%-18s %7.3f s  %5.2fx jpegtran  %5.2fx exiftran" % (name, seconds,
                                                                     seconds / floor,
                                                                     seconds / exiftran))
    print("targets: one at a time <= 1.10x exiftran: %s (%.2fx); -j2 >= 1.7x faster than "
          "exiftran: %s (%.2fx)" % (turning["tiltmend"] <= 1.10 * exiftran,
                                    turning["tiltmend"] / exiftran,
                                    exiftran / turning["tiltmend -j2"] >= 1.7,
                                    exiftran / turning["tiltmend -j2"]))


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def optimize_cost(folder):
    """What jpegtran's -optimize (kept for photos whose tables were optimised)
    saves in size and costs in processor time, over the whole corpus, with
    jpegtran run as Tiltmend runs it."""
    spent = {False: [], True: []}
    size = {False: 0, True: 0}
    out = tempfile.mkdtemp(prefix="tiltmend-bench-optimize-")
    target = os.path.join(out, "turned.jpg")
    for round_ in range(ROUNDS):
        for optimize in ((False, True) if round_ % 2 == 0 else (True, False)):
            start = children_cpu()
            for path in photos(folder):
                run(["jpegtran", "-rotate", "90", "-copy", "all"] +
                    (["-optimize"] if optimize else []) + ["-outfile", target, path], env=TOOL_ENV)
                if round_ == 0:
                    size[optimize] += os.path.getsize(target)
            spent[optimize].append(children_cpu() - start)
    shutil.rmtree(out)
    saved = 100.0 * (1 - size[True] / size[False])
    more = 100.0 * (statistics.median(spent[True]) / statistics.median(spent[False]) - 1)
    return saved, more


def thumbnail_cost(folder):
    """Seconds jpegtran takes for one EXIF thumbnail, process start included."""
    work = tempfile.mkdtemp(prefix="tiltmend-bench-thumbs-")
    for path in photos(folder):
        shutil.copy(path, work)
    # Half of the photos have none: exiv2 says so and exits with an error.
    subprocess.run(["exiv2", "-q", "-et"] + photos(work), stderr=subprocess.DEVNULL)
    thumbs = [p for p in photos(work) if p.endswith("-thumb.jpg")]
    start = time.perf_counter()
    for _ in range(ROUNDS):
        for thumb in thumbs:
            run(["jpegtran", "-rotate", "90", "-copy", "all", "-trim", "-outfile",
                 thumb + ".out", thumb], env=TOOL_ENV)
    seconds = (time.perf_counter() - start) / ROUNDS / max(1, len(thumbs))
    shutil.rmtree(work)
    return seconds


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

    turning = bench_turning(TURN, ENV)
    report_turning("40 photos of 4000x3000 (standard tables, no thumbnail, no file time)",
                   turning)
    print("target: one at a time <= 1.05x jpegtran: %s" % (
        turning["tiltmend"] <= 1.05 * turning["jpegtran loop"]))
    phone12 = bench_turning(PHONE12, DEFAULT_ENV)
    report_turning("20 phone photos of 4000x3000 (optimised tables, a date, half with a "
                   "thumbnail; default options)", phone12)
    phone2 = bench_turning(PHONE2, DEFAULT_ENV)
    report_turning("40 phone photos of 1632x1224 (optimised tables, a date, half with a "
                   "thumbnail; default options)", phone2)

    saved, more = optimize_cost(PHONE12)
    print("\n== keeping optimised tables (-optimize) on the 4000x3000 phone photos: %.1f%% "
          "smaller, %.0f%% more processor time: %.1f%% of the file per 10%% of time (on by "
          "default only at >= 3%%)" % (saved, more, saved / max(more / 10.0, 0.01)))
    thumb = thumbnail_cost(PHONE2)
    print("== turning an EXIF thumbnail (a jpegtran of its own): %.1f ms, %.0f%% of the time "
          "Tiltmend takes for the 1632x1224 photos one at a time (half of them have one)"
          % (1000 * thumb, 100 * thumb / (2 * phone2["tiltmend"])))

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
    shutil.rmtree(DEFAULTS)


main()
