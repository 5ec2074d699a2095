# SPDX-License-Identifier: GPL-3.0-or-later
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
# An upright library: 20,000 photos of about 350 KB in folders of 100, and its
# first 2,000 (20 folders) for the smaller figure.
UPRIGHT = os.path.join(CORPUS, "library")
UPRIGHT_COUNT = 20000
SMALL_LIBRARY = os.path.join(CORPUS, "library2000")
PER_FOLDER = 100
# As phones and cameras write them: optimised Huffman tables, a date, and half
# of them an EXIF thumbnail of 160x120.
PHONE12 = os.path.join(CORPUS, "phone12")  # 20 photos of 4000x3000
PHONE2 = os.path.join(CORPUS, "phone2")    # 40 photos of 1632x1224
# What Tiltmend gives the tools it starts (engine/toolrunner.cpp).
TOOL_ENV = dict(os.environ, GLIBC_TUNABLES="glibc.malloc.hugetlb=1:"
                "glibc.malloc.mmap_threshold=33554432:glibc.malloc.top_pad=16777216")
ROUNDS = int(os.environ.get("BENCH_ROUNDS", "3"))
# BENCH_PARTS=scanning (or turning) measures only that part.
PARTS = os.environ.get("BENCH_PARTS", "turning,scanning").split(",")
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
    if not (os.path.isdir(TURN) and len(os.listdir(TURN)) == 40):
        shutil.rmtree(TURN, ignore_errors=True)
        os.makedirs(TURN)
        print("making the photos to turn (once)...", flush=True)
        for i in range(40):
            make_photo(os.path.join(TURN, "photo%02d.jpg" % i), 4000, 3000, i, 6, 90)
    if len(photos(UPRIGHT)) == UPRIGHT_COUNT and len(photos(SMALL_LIBRARY)) == 2000:
        return
    shutil.rmtree(UPRIGHT, ignore_errors=True)
    shutil.rmtree(SMALL_LIBRARY, ignore_errors=True)
    print("making the upright library (once)...", flush=True)
    masters = []
    for i in range(20):
        path = os.path.join(CORPUS, "upright%02d.jpg" % i)
        make_photo(path, 1200, 900 + 8 * i, 100 + i, 1, 90)
        masters.append(path)
    # Copies, not links: a cold look must read every photo from the disk.
    for i in range(UPRIGHT_COUNT):
        folder = os.path.join(UPRIGHT, "f%03d" % (i // PER_FOLDER))
        os.makedirs(folder, exist_ok=True)
        shutil.copyfile(masters[i % 20], os.path.join(folder, "u%05d.jpg" % i))
    for i in range(2000 // PER_FOLDER):
        shutil.copytree(os.path.join(UPRIGHT, "f%03d" % i), os.path.join(SMALL_LIBRARY, "f%03d" % i))
    for path in masters:
        os.remove(path)


def drop_cache(folder):
    """Takes the photos below a folder out of the page cache, for cold reads."""
    for path in photos(folder):
        fd = os.open(path, os.O_RDONLY)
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
    """The photos below `folder`, folder by folder."""
    found = []
    for top, folders, names in os.walk(folder):
        folders.sort()
        found += [os.path.join(top, n) for n in sorted(names) if n.endswith(".jpg")]
    return found


def jpegtran_loop(folder):
    # Run as Tiltmend runs it: the same allocator settings, and -trim.
    for path in photos(folder):
        run(["jpegtran", "-copy", "all", "-rotate", "90", "-trim", "-outfile", path, path],
            env=TOOL_ENV)


def turners(env):
    return {
        "tiltmend": lambda d: run([TILTMEND, "--console", d], env=env, stdout=subprocess.DEVNULL),
        "tiltmend -j2": lambda d: run([TILTMEND, "--console", "-j", "2", d], env=env,
                                      stdout=subprocess.DEVNULL),
        # The same run without the look for photos upright already.
        "tiltmend --turn-anyway": lambda d: run([TILTMEND, "--console", "--turn-anyway", d],
                                                env=env, stdout=subprocess.DEVNULL),
        "exiftran -ai": lambda d: run(["exiftran", "-ai"] + photos(d), env=TOOL_ENV,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL),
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
    print("targets: one at a time <= 1.10x the jpegtran loop: %s (%.2fx); -j2 >= 1.7x faster "
          "than exiftran: %s (%.2fx)" % (turning["tiltmend"] <= 1.10 * floor,
                                         turning["tiltmend"] / floor,
                                         exiftran / turning["tiltmend -j2"] >= 1.7,
                                         exiftran / turning["tiltmend -j2"]))


def journal_cost(source):
    """A run over the photos to turn without a journal (its folder cannot be made), with
    it, and with the originals kept in the trash as well: seconds, median of the rounds."""
    state = tempfile.mkdtemp(prefix="tiltmend-bench-state-")
    blocked = os.path.join(state, "blocked")
    open(blocked, "w").close()
    trash_home = tempfile.mkdtemp(prefix="tiltmend-bench-trash-")
    kinds = {
        "no journal": (dict(ENV, XDG_STATE_HOME=blocked), []),
        "journal": (dict(ENV, XDG_STATE_HOME=state), []),
        "journal and trash": (dict(ENV, XDG_STATE_HOME=state, XDG_DATA_HOME=trash_home),
                              ["--keep-originals"]),
    }
    times = {name: [] for name in kinds}
    work = tempfile.mkdtemp(prefix="tiltmend-bench-")
    for round_ in range(ROUNDS):
        for name, (env, extra) in kinds.items():
            folder = os.path.join(work, "r%d" % round_)
            shutil.rmtree(folder, ignore_errors=True)
            shutil.copytree(source, folder)
            times[name].append(timed(lambda d: run([TILTMEND, "--console"] + extra + [d], env=env,
                                                   stdout=subprocess.DEVNULL), folder))
            shutil.rmtree(os.path.join(trash_home, "Trash"), ignore_errors=True)
    for folder in (work, state, trash_home):
        shutil.rmtree(folder)
    return {name: statistics.median(values) for name, values in times.items()}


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


def bench_scanning(folder, cold):
    count = len(photos(folder))
    times = {name: [] for name in SCANNERS}
    for round_ in range(ROUNDS):
        names = list(SCANNERS)
        names = names[round_ % len(names):] + names[:round_ % len(names)]
        for name in names:
            if cold:
                drop_cache(folder)
            else:
                SCANNERS[name](folder)  # warm the cache first
            times[name].append(count / timed(SCANNERS[name], folder))
    return {name: statistics.median(values) for name, values in times.items()}


def start_up_ms():
    """A console dry run over an empty folder: the program's start and end alone."""
    empty = tempfile.mkdtemp(prefix="tiltmend-bench-empty-")
    spent = []
    for _ in range(20):
        spent.append(timed(SCANNERS["tiltmend --dry-run"], empty))
    os.rmdir(empty)
    return 1000 * statistics.median(spent)


def peak_memory_kb(folder):
    result = subprocess.run(["/usr/bin/time", "-f", "%M", TILTMEND, "--console", "--dry-run",
                             folder], env=ENV, stdout=subprocess.DEVNULL, capture_output=False,
                            stderr=subprocess.PIPE, text=True, check=True)
    return int(result.stderr.strip().splitlines()[-1])


def scanning_report():
    print("\n== the console's start-up and end alone (a dry run over an empty folder): "
          "%.1f ms, median of 20" % start_up_ms())
    for cold in (False, True):
        for folder, count in ((SMALL_LIBRARY, 2000), (UPRIGHT, UPRIGHT_COUNT)):
            scanning = bench_scanning(folder, cold)
            print("\n== scanning %d upright photos in folders of %d (%s cache), photos per "
                  "second, median" % (count, PER_FOLDER, "cold" if cold else "warm"))
            for name, rate in scanning.items():
                print("%-22s %8.0f /s" % (name, rate))
            ours = scanning["tiltmend --dry-run"]
            print("target: no slower than jhead: %s (%.2fx jhead's time)"
                  % (ours >= scanning["jhead"], scanning["jhead"] / ours))

    print("\n== peak memory of a console dry run: 2000 photos %d KiB, %d photos %d KiB" % (
        peak_memory_kb(SMALL_LIBRARY), UPRIGHT_COUNT, peak_memory_kb(UPRIGHT)))
    list_report()


def inprocess(*arguments):
    return subprocess.run([os.path.join(BUILD, "bench", "bench_inprocess")] + list(arguments),
                          capture_output=True, text=True, check=True, env=ENV).stdout.split()


def list_report():
    """The window's list of results during a run, and its look through a chosen folder."""
    figures = inprocess("list", UPRIGHT)
    plain, listed = float(figures[1]), float(figures[3])
    print("\n== a run over %d upright photos (warm cache, in the window's session): %.0f ms, "
          "with the list of results %.0f ms: %+.1f%%" % (UPRIGHT_COUNT, plain, listed,
                                                        100 * (listed / plain - 1)))
    print("target: the list adds at most 2%%: %s" % (listed <= 1.02 * plain))
    look = float(inprocess("look", UPRIGHT)[1]) / 1000
    dry = statistics.median(timed(SCANNERS["tiltmend --dry-run"], UPRIGHT) for _ in range(5))
    print("\n== the look through a chosen folder of %d photos: %.2f s; a console dry run of it "
          "%.2f s (warm cache)" % (UPRIGHT_COUNT, look, dry))
    print("target: the look costs at most the dry run: %s" % (look <= dry))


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

    if "turning" in PARTS:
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
        # The runs' own difference is within this machine's noise; the look
        # itself is timed in-process, a photo at a time.
        for name, folder, figures, most in (("4000x3000", PHONE12, phone12, 3),
                                            ("1632x1224", PHONE2, phone2, 5)):
            check = dict(line.split() for line in subprocess.run(
                [os.path.join(BUILD, "bench", "bench_inprocess"), "upright", folder],
                capture_output=True, text=True, check=True).stdout.splitlines())
            per_photo = 1000 * figures["tiltmend"]
            share = 100 * float(check["upright_check_ms_90"]) / per_photo
            half = 100 * float(check["upright_check_ms_180"]) / per_photo
            print("== the look for photos upright already on the %s phone photos: %s ms a photo "
                  "(%.1f%% of Tiltmend's time; a run with it %.3fx the run without); a half "
                  "turn, which decodes the image too: %s ms (%.1f%%)"
                  % (name, check["upright_check_ms_90"], share,
                     figures["tiltmend"] / figures["tiltmend --turn-anyway"],
                     check["upright_check_ms_180"], half))
            print("target: at most %d%% for the quarter turns the corpus asks for: %s"
                  % (most, share <= most))

        saved, more = optimize_cost(PHONE12)
        print("\n== keeping optimised tables (-optimize) on the 4000x3000 phone photos: %.1f%% "
              "smaller, %.0f%% more processor time: %.1f%% of the file per 10%% of time (on by "
              "default only at >= 3%%)" % (saved, more, saved / max(more / 10.0, 0.01)))
        thumb = thumbnail_cost(PHONE2)
        print("== turning an EXIF thumbnail (a jpegtran of its own): %.1f ms, %.0f%% of the time "
              "Tiltmend takes for the 1632x1224 photos one at a time (half of them have one)"
              % (1000 * thumb, 100 * thumb / (2 * phone2["tiltmend"])))

        journal = journal_cost(TURN)
        print("\n== a run over the 40 photos to turn: %.2f s without a journal, %.2f s with it "
              "(%+.1f%%), %.2f s keeping the originals in the trash too (%+.1f%%)" % (
                  journal["no journal"], journal["journal"],
                  100 * (journal["journal"] / journal["no journal"] - 1),
                  journal["journal and trash"],
                  100 * (journal["journal and trash"] / journal["no journal"] - 1)))
        print("target: the journal and the trash cost at most 2%%: %s" % (
            journal["journal and trash"] <= 1.02 * journal["no journal"]))

        completion = subprocess.run([os.path.join(BUILD, "bench", "bench_inprocess"), "completion",
                                     photos(TURN)[0]], capture_output=True, text=True,
                                    check=True).stdout.split()
        print("\n== keeping a turned 12-megapixel photo complete: %s ms, next to jpegtran's own %s ms"
              % (completion[1], completion[3]))

    if "scanning" in PARTS:
        scanning_report()
    lines = subprocess.run([os.path.join(BUILD, "bench", "bench_inprocess"), "lines"],
                           capture_output=True, text=True, check=True).stdout
    print("\n== main output, cost of one more line (microseconds)")
    print(lines.strip())
    shutil.rmtree(CONFIG)
    shutil.rmtree(DEFAULTS)


main()
