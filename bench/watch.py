"""Watch mode under a stream of arrivals: memory of `tiltmend -c -w` and the time
from a photo's arrival to its turn, with EXIF-less photos lying in the folder.
Usage: watch.py ROOT   (WATCH_ARRIVALS, WATCH_RESIDENTS and WATCH_BATCH to change the sizes)"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = sys.argv[1]
BUILD = os.path.join(ROOT, "build")
TILTMEND = os.path.join(BUILD, "tiltmend")
ARRIVALS = int(os.environ.get("WATCH_ARRIVALS", "10000"))
RESIDENTS = int(os.environ.get("WATCH_RESIDENTS", "1000"))
BATCH = int(os.environ.get("WATCH_BATCH", "100"))


def jpeg(width, height, seed, orientation):
    ppm = subprocess.run([os.path.join(BUILD, "bench", "bench_corpus"), str(width), str(height),
                          str(seed)], check=True, capture_output=True).stdout
    data = subprocess.run(["cjpeg", "-quality", "85"], input=ppm, check=True,
                          capture_output=True).stdout
    if orientation:
        with tempfile.NamedTemporaryFile(suffix=".jpg", delete=False) as out:
            out.write(data)
        subprocess.run(["exiv2", "-q", "-M", "set Exif.Image.Orientation Short %d" % orientation,
                        out.name], check=True)
        with open(out.name, "rb") as made:
            data = made.read()
        os.remove(out.name)
    return data


def rss_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def main():
    work = tempfile.mkdtemp(prefix="tiltmend-bench-watch-")
    watched = os.path.join(work, "uploads")
    staging = os.path.join(work, "staging")
    os.makedirs(watched)
    os.makedirs(staging)
    config = os.path.join(work, "config")
    os.makedirs(os.path.join(config, "Korvello"))
    with open(os.path.join(config, "Korvello", "Tiltmend.ini"), "w") as ini:
        ini.write("[General]\nsetFileToExifTimestamp=false\n")

    plain = jpeg(1600, 1200, 7, 0)
    for i in range(RESIDENTS):
        with open(os.path.join(watched, "plain%05d.jpg" % i), "wb") as out:
            out.write(plain)
    sideways = jpeg(320, 240, 3, 6)

    env = dict(os.environ, XDG_CONFIG_HOME=config)
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("DISPLAY", None)
    program = subprocess.Popen([TILTMEND, "--console", "--watch", watched], env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    # The first run over the folder ends with its summary; watching starts then.
    for line in program.stdout:
        if b"successfully rotated" in line:
            break
    threading.Thread(target=lambda: shutil.copyfileobj(program.stdout, open(os.devnull, "wb")),
                     daemon=True).start()

    latencies = []
    memory = []
    arrived = 0
    while arrived < ARRIVALS:
        batch = []
        for _ in range(min(BATCH, ARRIVALS - arrived)):
            name = "up%06d.jpg" % arrived
            staged = os.path.join(staging, name)
            with open(staged, "wb") as out:
                out.write(sideways)
            target = os.path.join(watched, name)
            os.rename(staged, target)  # arrives whole, as uploads renamed in do
            batch.append((target, os.stat(target).st_ino, time.monotonic()))
            arrived += 1
        for target, inode, start in batch:
            while os.stat(target).st_ino == inode:
                if time.monotonic() - start > 120:
                    sys.exit("a photo was not turned within two minutes: " + target)
                time.sleep(0.02)
            latencies.append(time.monotonic() - start)
            os.remove(target)  # the upload server moves it on
        memory.append((arrived, rss_kib(program.pid)))

    program.terminate()
    program.wait(30)
    shutil.rmtree(work)

    first = next(m for m in memory if m[0] >= min(1000, ARRIVALS))
    last = memory[-1]
    growth = (last[1] - first[1]) / max(1, last[0] - first[0]) * 1024
    print("watch mode, %d arrivals in batches of %d, %d EXIF-less photos resident"
          % (ARRIVALS, BATCH, RESIDENTS))
    print("  memory: %.1f MiB after %d arrivals, %.1f MiB after %d: %+.0f bytes per arrival"
          % (first[1] / 1024, first[0], last[1] / 1024, last[0], growth))
    print("  arrival to turn: median %.2f s, 95th percentile %.2f s, worst %.2f s"
          % (statistics.median(latencies), sorted(latencies)[int(len(latencies) * 0.95) - 1],
             max(latencies)))


main()
