# SPDX-License-Identifier: GPL-3.0-or-later
"""Watch mode, `tiltmend -c -w` on a local disk:
- single arrivals: a 2-megapixel photo written into a folder that already holds
  1,000 and 100,000 photos; the time from the writer's close to the photo turned
  upright (median and 95th percentile), and the memory per photo the folder holds;
- a stream of arrivals in batches: memory per arrival and the time to the turn.
- a service-like run (`watch.py ROOT service`): the watch as systemd starts it (a notify
  socket, output to nowhere) through 100,000 arrivals: its peak memory after the first
  1,000 and at the end.
Usage: watch.py ROOT [service]   (WATCH_SINGLES, WATCH_HELD, WATCH_ARRIVALS,
WATCH_RESIDENTS, WATCH_BATCH and WATCH_SERVICE_ARRIVALS to change the sizes)"""

import os
import shutil
import socket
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
SINGLES = int(os.environ.get("WATCH_SINGLES", "40"))
HELD = [int(n) for n in os.environ.get("WATCH_HELD", "1000,100000").split(",")]
SERVICE_ARRIVALS = int(os.environ.get("WATCH_SERVICE_ARRIVALS", "100000"))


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


def rss_kib(pid, field="VmRSS:"):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith(field):
                return int(line.split()[1])
    return 0


def percentile(values, share):
    ordered = sorted(values)
    return ordered[max(0, int(round(len(ordered) * share)) - 1)]


def start_watching(folder, config, extra=None):
    env = dict(os.environ, XDG_CONFIG_HOME=config, **(extra or {}))
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("DISPLAY", None)
    program = subprocess.Popen([TILTMEND, "--console", "--watch", folder], env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    # The first run over the folder ends with its summary; watching starts then.
    for line in program.stdout:
        if b"successfully rotated" in line:
            break
    threading.Thread(target=lambda: shutil.copyfileobj(program.stdout, open(os.devnull, "wb")),
                     daemon=True).start()
    return program


def single_arrivals(held, photo, config, work):
    """Photos written one at a time into a folder holding `held` photos without EXIF."""
    watched = os.path.join(work, "held%d" % held)
    os.makedirs(watched)
    resident = jpeg(64, 48, 5, 0)
    for i in range(held):
        with open(os.path.join(watched, "r%06d.jpg" % i), "wb") as out:
            out.write(resident)
    program = start_watching(watched, config)
    time.sleep(1)
    memory = rss_kib(program.pid)
    latencies = []
    for i in range(SINGLES):
        target = os.path.join(watched, "new%03d.jpg" % i)
        with open(target, "wb") as out:  # as cp writes it: created, written, closed
            out.write(photo)
        closed = time.monotonic()
        inode = os.stat(target).st_ino
        while os.stat(target).st_ino == inode:  # a turned photo is a new file
            if time.monotonic() - closed > 60:
                sys.exit("a photo was not turned within a minute: " + target)
            time.sleep(0.002)
        latencies.append(time.monotonic() - closed)
        os.remove(target)
        time.sleep(0.3)
    program.terminate()
    program.wait(30)
    shutil.rmtree(watched)
    return latencies, memory


def singles(config, work):
    photo = jpeg(1632, 1224, 11, 6)
    memory = {}
    for held in HELD:
        latencies, memory[held] = single_arrivals(held, photo, config, work)
        print("single arrivals of a 2-megapixel photo into a folder holding %d photos" % held)
        print("  writer's close to upright: median %.3f s, 95th percentile %.3f s (goals 1 s, 1.5 s)"
              % (statistics.median(latencies), percentile(latencies, 0.95)))
        print("  memory: %.1f MiB" % (memory[held] / 1024))
    if len(HELD) > 1:
        low, high = min(HELD), max(HELD)
        print("  memory per photo held: %.0f bytes (goal: at most about 500)"
              % ((memory[high] - memory[low]) * 1024 / (high - low)))


def stream(program, watched, staging, count, sideways, field="VmRSS:"):
    """`count` sideways photos renamed into `watched` in batches, each waited for until
    it is turned and then taken away; returns the times to the turn and the memory
    (`field` of /proc/PID/status) after each batch."""
    latencies = []
    memory = []
    arrived = 0
    while arrived < count:
        batch = []
        for _ in range(min(BATCH, count - arrived)):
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
        memory.append((arrived, rss_kib(program.pid, field)))
    return latencies, memory


def service(work, config):
    """The watch as a service manager runs it, through SERVICE_ARRIVALS arrivals."""
    watched = os.path.join(work, "inbox")
    staging = os.path.join(work, "staging")
    os.makedirs(watched)
    os.makedirs(staging, exist_ok=True)
    manager = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
    manager.bind(os.path.join(work, "notify"))
    manager.setblocking(False)
    program = start_watching(watched, config, {"NOTIFY_SOCKET": os.path.join(work, "notify")})
    _, memory = stream(program, watched, staging, SERVICE_ARRIVALS, jpeg(320, 240, 3, 6),
                       "VmHWM:")
    said = []
    while True:
        try:
            said.append(manager.recv(4096))
        except BlockingIOError:
            break
    program.terminate()
    program.wait(30)
    first = next(m for m in memory if m[0] >= min(1000, SERVICE_ARRIVALS))
    last = memory[-1]
    print("service-like watch (notify socket, %d status messages), %d arrivals"
          % (len(said), SERVICE_ARRIVALS))
    print("  peak memory: %.1f MiB after %d arrivals, %.1f MiB after %d (goal: flat)"
          % (first[1] / 1024, first[0], last[1] / 1024, last[0]))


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
    if sys.argv[2:] == ["service"]:
        service(work, config)
        shutil.rmtree(work)
        return

    singles(config, work)
    if ARRIVALS == 0:
        shutil.rmtree(work)
        return

    plain = jpeg(1600, 1200, 7, 0)
    for i in range(RESIDENTS):
        with open(os.path.join(watched, "plain%05d.jpg" % i), "wb") as out:
            out.write(plain)

    program = start_watching(watched, config)
    latencies, memory = stream(program, watched, staging, ARRIVALS, jpeg(320, 240, 3, 6))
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
          % (statistics.median(latencies), percentile(latencies, 0.95), max(latencies)))


main()
