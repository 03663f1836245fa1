#!/usr/bin/env python3
"""Soak run of the receiving road: many transfers of every size through the
notify listener and the receiving server under Wine, about one in ten of them
faulty, then a shorter run through the installed service. Checks at the end
that every stored file is what was sent (or exactly the part that arrived),
that nothing was written outside the named folders, that the listener still
answers, that no server is left running and that the listener holds no more
handles than it did at the start. Run through receiving_soak.sh, which
prepares Wine (in a private network namespace when run as root)."""
import argparse
import collections
import datetime
import hashlib
import os
import random
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

import wineproc
from wineproc import wine_path

MIB = 1024 * 1024
SHIPPED = {"ZEL_TEST_PLRCV_ACCEPT_MS": 60000, "ZEL_TEST_PLRCV_IDLE_MS": 30000,
           "ZEL_TEST_PLRCV_BOX_MS": 60000}
# What the direct run uses unless the caller's environment says otherwise:
# short enough that the faults that wait out a bound keep the run short.
SOAK_BOUNDS = {"ZEL_TEST_PLRCV_ACCEPT_MS": 3000, "ZEL_TEST_PLRCV_IDLE_MS": 2000,
               "ZEL_TEST_PLRCV_BOX_MS": 2000}
SLACK = 20.0  # seconds allowed beyond a bound for Wine to start and end programs
ANNOUNCE = b"NtfyImg;ZEL904;"
REFUSAL = b"RecvErr;error;error;"
PROGRESS = re.compile(rb"(\d+);Receiving bytes")


class Failed(Exception):
    pass


def wait_until(predicate, timeout, what):
    end = time.monotonic() + timeout
    while not predicate():
        if time.monotonic() > end:
            raise Failed(f"timed out waiting for {what}")
        time.sleep(0.01)


def servers():
    return len(wineproc.running("PlRcv.exe"))


def announce(datagram=ANNOUNCE):
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as udp:
        udp.sendto(datagram, ("127.0.0.1", 8001))


def udp_listening(port):
    out = subprocess.run(["ss", "-Hlun", f"sport = :{port}"], capture_output=True, text=True)
    return out.stdout.strip() != ""


def progress_total(replies):
    """The sum of a run of "%d;Receiving bytes" replies; Failed when the
    text is anything else."""
    at, total = 0, 0
    for m in PROGRESS.finditer(replies):
        if m.start() != at:
            break
        total += int(m.group(1))
        at = m.end()
    if at != len(replies):
        raise Failed(f"unexpected replies {replies[at:at + 60]!r}")
    return total


def payload(seed, size):
    return random.Random(seed).randbytes(size)


class Peer:
    """The transmitter's side of one connection to port 8000."""

    def __init__(self, timeout=SLACK):
        end = time.monotonic() + timeout
        while True:
            self.s = socket.socket()
            try:
                self.s.connect(("127.0.0.1", 8000))
                break
            except ConnectionRefusedError:
                self.s.close()
                if time.monotonic() > end:
                    raise Failed("no server accepted on port 8000")
                time.sleep(0.005)

    def answer(self, timeout=SLACK):
        """The reply to the header, up to its third ";" or the close."""
        self.s.settimeout(timeout)
        got = b""
        while got.count(b";") < 3:
            chunk = self.s.recv(1)
            if not chunk:
                break
            got += chunk
        return got

    def send_collect(self, data, piece, end_with, timeout):
        """Sends `data` in pieces while a thread collects the replies until
        the server closes; then ends as `end_with` says: "keep" leaves the
        connection open and silent, "shut" ends this side's sending."""
        replies = bytearray()
        closed = []
        self.s.settimeout(timeout)

        def collect():
            try:
                while True:
                    chunk = self.s.recv(65536)
                    if not chunk:
                        closed.append(True)
                        return
                    replies.extend(chunk)
            except OSError:
                return

        reader = threading.Thread(target=collect)
        reader.start()
        view = memoryview(data)
        try:
            for at in range(0, len(data), piece):
                self.s.sendall(view[at:at + piece])
            if end_with == "shut":
                self.s.shutdown(socket.SHUT_WR)
        except OSError:
            pass
        reader.join(timeout + 1)
        if reader.is_alive() or not closed:
            self.close()
            reader.join()
            raise Failed("the server did not close the connection")
        return bytes(replies)

    def close(self):
        self.s.close()


class Road:
    """The listener under soak, the folders the transfers name, and what
    each folder must hold at the end."""

    def __init__(self, root, bounds, rng):
        self.root = root
        self.bounds = {k: v / 1000.0 for k, v in bounds.items()}
        self.rng = rng
        self.inbox = os.path.join(root, "in")
        self.folders = []
        for i in range(4):
            folder = os.path.join(self.inbox, f"f{i}")
            os.makedirs(folder)
            self.folders.append(folder)
        # Made by the run itself, on the first transfer into it.
        self.folders.append(os.path.join(self.inbox, "new"))
        # A folder standing where a file would go.
        self.taken = os.path.join(self.folders[0], "taken.jpg")
        os.makedirs(self.taken)
        self.expected = {}  # file -> sha256 of what it must hold
        self.serial = 0
        self.files_checked = 0

    def next_name(self, ext=".jpg"):
        self.serial += 1
        return f"IMG_{self.serial:05d}{ext}"

    def server_gone(self, bound_name=None):
        wait = SLACK + (self.bounds[bound_name] if bound_name else 0)
        wait_until(lambda: servers() == 0, wait, "the server to end")

    def server_started(self):
        wait_until(lambda: servers() >= 1, SLACK, "a server to start")

    def stored_at(self, folder, name):
        """Where `name` lands in `folder`, and the directory made for it
        (the UTC date is taken now; a run across midnight tries both)."""
        if len(name) > 4 and name[4] == "@":
            candidates = []
            for day in (datetime.datetime.now(datetime.timezone.utc),
                        datetime.datetime.now(datetime.timezone.utc) - datetime.timedelta(minutes=5)):
                directory = os.path.join(folder, day.strftime("%Y%m%d_") + name[:4])
                candidates.append((os.path.join(directory, name[5:]), directory))
            for path, directory in candidates:
                if os.path.isdir(directory):
                    return path, directory
            return candidates[0]
        return os.path.join(folder, name), folder

    def expect_file(self, folder, name, data):
        path, directory = self.stored_at(folder, name)
        if len(data) == 0:
            if os.path.exists(path):
                raise Failed(f"{path} stored for an empty transfer")
            return
        if name.endswith("@Sub.fld"):
            if not os.path.isdir(directory):
                raise Failed(f"{directory} not made")
            return
        digest = hashlib.sha256(data).hexdigest()
        if sha256_of(path) != digest:
            raise Failed(f"{path} differs from what arrived")
        self.expected[path] = digest
        self.files_checked += 1

    def transfer(self, folder, name, size, data, piece=65536, end_with="keep", timeout=SLACK,
                 meanwhile=None):
        """Announces, sends the header for `size` bytes, runs `meanwhile`,
        sends `data` (which may be less) and returns how many bytes the
        server acknowledged before it closed the connection."""
        announce()
        peer = Peer()
        try:
            peer.s.sendall(f"SendImg;{name};{size};{wine_path(folder)};".encode())
            reply = peer.answer()
            if reply != f"ReadyImg;{name};{size};".encode():
                raise Failed(f"answer {reply!r} to a good header")
            if meanwhile:
                meanwhile()
            replies = peer.send_collect(data, piece, end_with, timeout)
        finally:
            peer.close()
        return progress_total(replies)

    # --- one transfer of each kind -------------------------------------

    def good(self, size=None):
        tag = self.rng.random() < 0.2
        # A dated sub-folder is made only in a folder that exists.
        folder = self.rng.choice(self.folders[:4] if tag else self.folders)
        name = self.next_name()
        if tag:
            name = f"T{self.serial % 1000:03d}@" + ("Sub.fld" if self.rng.random() < 0.05 else name)
        if size is None:
            size = draw_size(self.rng)
        data = payload(self.serial, size)
        piece = self.rng.choice([1024, 65536, MIB, max(1, size)])
        acknowledged = self.transfer(folder, name, size, data, piece, timeout=SLACK + size / (4 * MIB))
        if acknowledged != size:
            raise Failed(f"{acknowledged} of {size} bytes acknowledged")
        self.server_gone()
        self.expect_file(folder, name, data)
        return size

    def partial(self, end_with):
        """A peer that stops sending part-way: it ends its side ("shut") or
        goes silent ("keep"); the file holds exactly what arrived."""
        folder = self.rng.choice(self.folders)
        name = self.next_name()
        size = self.rng.choice([10, 5000, 300000, 3 * MIB])
        sent = self.rng.choice([0, 1, size // 3, size - 1])
        data = payload(self.serial, size)
        arrived = self.transfer(folder, name, size, data[:sent], end_with=end_with,
                                timeout=SLACK + self.bounds["ZEL_TEST_PLRCV_IDLE_MS"])
        if arrived != sent:
            raise Failed(f"{arrived} of {sent} bytes acknowledged")
        self.server_gone()
        self.expect_file(folder, name, data[:sent])

    def peer_closes_early(self):
        self.partial("shut")

    def peer_stalls(self):
        if self.rng.random() < 0.3:
            # Silent before its header: refused once the wait is over.
            announce()
            peer = Peer()
            try:
                peer.s.settimeout(SLACK + self.bounds["ZEL_TEST_PLRCV_IDLE_MS"])
                reply = peer.s.recv(100)
            finally:
                peer.close()
            if reply != REFUSAL:
                raise Failed(f"answer {reply!r} to a silent peer")
            self.server_gone()
            return
        self.partial("keep")

    def announcement_without_connection(self):
        announce()
        self.server_started()
        self.server_gone("ZEL_TEST_PLRCV_ACCEPT_MS")

    def refused(self, header_for):
        folder = self.rng.choice(self.folders[:4])
        before = snapshot(self.root)
        announce()
        peer = Peer()
        try:
            peer.s.sendall(header_for(wine_path(folder)).encode())
            reply = peer.answer()
            try:
                peer.s.sendall(b"x" * 100)  # sent anyway; must change nothing
            except OSError:
                pass
        finally:
            peer.close()
        if reply != REFUSAL:
            raise Failed(f"answer {reply!r} to a bad header")
        self.server_gone()
        if snapshot(self.root) != before:
            raise Failed("a refused header changed the folders")

    def header_refused(self):
        reason = self.rng.choice([
            lambda f: f"sendimg;a.jpg;1;{f};",                  # not "SendImg"
            lambda f: "SendImg;a.jpg;1;",                       # too few fields
            lambda f: f"SendImg{'x' * 13};a.jpg;1;{f};",        # command too long
            lambda f: f"SendImg;{'n' * 32};1;{f};",             # name too long
            lambda f: f"SendImg;a.jpg;{'1' * 20};{f};",         # size too long
            lambda f: f"SendImg;a.jpg;-5;{f};",                 # negative size
            lambda f: f"SendImg;a.jpg;3000000000;{f};",         # more than memory
            lambda f: f"SendImg;a.jpg;1;{f}\\{'p' * 120};",     # stored path too long
        ])
        self.refused(reason)

    def traversal_name(self):
        name = self.rng.choice(["..\\out.jpg", "../out.jpg", "AB12@..", "a/..@out.jpg",
                                "..", "AB12@..\\out.jpg", "AB12@x:y", "C:\\out.jpg"])
        self.refused(lambda f: f"SendImg;{name};1;{f};")

    def second_announcement(self):
        folder = self.rng.choice(self.folders)
        name = self.next_name()
        data = payload(self.serial, self.rng.randrange(1, 200000))

        def announce_again():
            for _ in range(self.rng.randrange(1, 4)):
                announce()
            # A second server would show up for a moment before failing.
            for _ in range(30):
                if servers() > 1:
                    raise Failed("a second server was started")
                time.sleep(0.01)

        if self.transfer(folder, name, len(data), data, meanwhile=announce_again) != len(data):
            raise Failed("short transfer")
        self.server_gone()
        self.expect_file(folder, name, data)

    def overlong_datagram(self):
        announce(ANNOUNCE + b"x" * self.rng.choice([86, 150, 1400]))
        time.sleep(0.3)
        if servers():
            raise Failed("an over-long datagram started a server")

    def burst(self):
        for _ in range(self.rng.randrange(10, 40)):
            announce()
        self.good(size=self.rng.randrange(0, 100000))
        time.sleep(0.3)
        if servers():
            raise Failed("a dropped announcement started a server later")

    def unwritable_folder(self):
        if self.rng.random() < 0.5:
            folder, name = os.path.join(self.inbox, "missing", "sub"), self.next_name()
        else:
            folder, name = self.folders[0], "taken.jpg"
        before = snapshot(self.root)
        if self.transfer(folder, name, 3, b"abc") != 3:
            raise Failed("short transfer")
        # The "Cannot save" box is left to close by itself.
        self.server_gone("ZEL_TEST_PLRCV_BOX_MS")
        if snapshot(self.root) != before:
            raise Failed("an unwritable folder changed the folders")


FAULTS = collections.OrderedDict([
    ("peer closes early", Road.peer_closes_early),
    ("peer stalls", Road.peer_stalls),
    ("announcement, no connection", Road.announcement_without_connection),
    ("header refused", Road.header_refused),
    ("traversal name", Road.traversal_name),
    ("second announcement", Road.second_announcement),
    ("over-long datagram", Road.overlong_datagram),
    ("burst of announcements", Road.burst),
    ("folder not writable", Road.unwritable_folder),
])


def draw_size(rng):
    """0 bytes to tens of MB, most of them small, as photos and thumbnails."""
    r = rng.random()
    if r < 0.03:
        return 0
    if r < 0.73:
        return int(2 ** rng.uniform(0, 16))
    if r < 0.93:
        return int(2 ** rng.uniform(16, 21))
    if r < 0.99:
        return int(2 ** rng.uniform(21, 24))
    return rng.randrange(16 * MIB, 48 * MIB)


def sha256_of(path):
    h = hashlib.sha256()
    try:
        with open(path, "rb") as f:
            for block in iter(lambda: f.read(MIB), b""):
                h.update(block)
    except OSError:
        return None
    return h.hexdigest()


def snapshot(root):
    """Every folder and file below `root`, with the files' sizes."""
    seen = set()
    for folder, dirs, files in os.walk(root):
        seen.add(("d", os.path.relpath(folder, root)))
        for f in files:
            path = os.path.join(folder, f)
            seen.add(("f", os.path.relpath(path, root), os.path.getsize(path)))
    return seen


def listener_handles(procstat):
    out = subprocess.run(["wine", procstat, "RcvNotify.exe"], capture_output=True, text=True)
    counts = [int(line.split()[1]) for line in out.stdout.splitlines() if len(line.split()) == 2]
    if len(counts) != 1:
        raise Failed(f"expected one listener, procstat says {out.stdout!r}")
    return counts[0]


class Tally:
    def __init__(self):
        self.tried = collections.Counter()
        self.survived = collections.Counter()
        self.longest = collections.defaultdict(float)
        self.passed = 0
        self.failed = 0
        self.bytes = 0

    def check(self, what, action):
        try:
            action()
        except (Failed, OSError) as e:
            self.failed += 1
            print(f"FAILED {what}: {e}", flush=True)
            return False
        self.passed += 1
        return True

    def attempt(self, label, kind, action):
        """One transfer or fault: tried, and survived when its checks hold."""
        key = (label, kind)
        self.tried[key] += 1
        start = time.monotonic()
        if self.check(f"{label} {kind}", action):
            self.survived[key] += 1
        self.longest[key] = max(self.longest[key], time.monotonic() - start)


def soak(road, tally, transfers, label, listener_alive, procstat):
    """`transfers` transfers through whatever listens on port 8001; one in
    ten of them is a fault, each kind in turn."""
    kinds = list(FAULTS)
    start = time.monotonic()

    def good(size=None):
        def transfer():
            tally.bytes += road.good(size)
        tally.attempt(label, "good transfer", transfer)

    def fault(kind):
        def run():
            FAULTS[kind](road)
            if servers():
                raise Failed("a server is left running")
            if not listener_alive():
                raise Failed("the listener has ended")
        tally.attempt(label, kind, run)

    # The first transfer brings the listener to its steady state (it keeps
    # the last server's handles until the next announcement).
    good(size=1000)
    baseline = []
    tally.check(f"{label} listener's handle count at the start",
                lambda: baseline.append(listener_handles(procstat)))
    for i in range(1, transfers - 1):
        if i % 10 == 5:
            fault(kinds[(i // 10) % len(kinds)])
        else:
            good()
        if (i + 1) % 100 == 0:
            print(f"  {label}: {i + 1} of {transfers} after {time.monotonic() - start:.0f} s",
                  flush=True)
    # The listener still answers.
    good(size=4321)

    def no_server():
        time.sleep(0.5)
        if servers():
            raise Failed(f"{servers()} server(s) left running")

    tally.check(f"{label} no server left running", no_server)

    def handles():
        now = listener_handles(procstat)
        print(f"  {label}: listener handles {baseline} after the first transfer, {now} at the end")
        if not baseline or now != baseline[0]:
            raise Failed(f"the listener holds {now} handles, {baseline} at the start")

    tally.check(f"{label} listener's handle count at the end", handles)
    return time.monotonic() - start


def check_files(road, tally):
    def files():
        stray = []
        for folder, _, names in os.walk(road.root):
            for n in names:
                path = os.path.join(folder, n)
                if path not in road.expected:
                    stray.append(path)
                elif sha256_of(path) != road.expected[path]:
                    raise Failed(f"{path} changed after it was stored")
        if stray:
            raise Failed(f"{len(stray)} file(s) written where none should be: {stray[:3]}")
        missing = [p for p in road.expected if not os.path.exists(p)]
        if missing:
            raise Failed(f"{len(missing)} stored file(s) gone: {missing[:3]}")

    tally.check("every stored file as sent, nothing outside the named folders", files)


def wine(*args, check=False):
    return subprocess.run(["wine", *args], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          stdin=subprocess.DEVNULL, check=check)


def direct_run(args, exe_dir, procstat, tally, rng, bounds):
    env = dict(os.environ, **{k: str(v) for k, v in bounds.items()})
    root = tempfile.mkdtemp(prefix="rcvsoak")
    road = Road(root, bounds, rng)
    listener = subprocess.Popen(["wine", "RcvNotify.exe"], cwd=exe_dir, env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                stdin=subprocess.DEVNULL)
    try:
        wait_until(lambda: udp_listening(8001), 60, "RcvNotify to listen")
        took = soak(road, tally, args.transfers, "listener", lambda: listener.poll() is None,
                    procstat)
        check_files(road, tally)
    finally:
        if listener.poll() is None:
            listener.kill()
            listener.wait()
        wait_until(lambda: servers() == 0, 30, "the servers to go")
        shutil.rmtree(root, ignore_errors=True)
    return road, took


def service_run(args, exe_dir, service_exe, procstat, tally, rng):
    """The same through the service "ZEL904Svc", started by the service
    manager. Its programs run with the service manager's environment, so
    the shipped bounds hold there."""
    key = "HKLM\\SOFTWARE\\Pelu\\ZEL PC Kit 1.0\\RSV_Path"
    listener = wine_path(os.path.join(exe_dir, "RcvNotify.exe"))
    root = tempfile.mkdtemp(prefix="rcvsoaksvc")
    road = Road(root, SHIPPED, rng)
    took = 0.0
    try:
        wine("reg", "add", key, "/v", "RSV_Path", "/t", "REG_SZ", "/d", listener, "/f", check=True)
        wine(service_exe, "-i")
        wine(service_exe, "-s")
        wait_until(lambda: udp_listening(8001), 60, "the service's listener to listen")
        took = soak(road, tally, args.service_transfers, "service",
                    lambda: len(wineproc.running("RcvNotify.exe")) == 1, procstat)
        check_files(road, tally)
    finally:
        wine(service_exe, "-k")
        wine(service_exe, "-u")
        wine("reg", "delete", key, "/v", "RSV_Path", "/f")
        tally.check("service stopped: no listener, no server left",
                    lambda: wait_until(lambda: not wineproc.running("RcvNotify.exe") and servers() == 0,
                                       30, "the service's programs to end"))
        shutil.rmtree(root, ignore_errors=True)
    return road, took


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("build", help="the Windows build folder")
    parser.add_argument("--transfers", type=int, default=1000)
    parser.add_argument("--service-transfers", type=int, default=100)
    parser.add_argument("--seed", type=int, default=int(time.time()))
    args = parser.parse_args()
    exe_dir = os.path.join(args.build, "receiver")
    procstat = os.path.join(args.build, "tools", "procstat", "procstat.exe")
    service_exe = os.path.join(args.build, "service", "RcvService.exe")
    bounds = {k: int(os.environ.get(k, v)) for k, v in SOAK_BOUNDS.items()}
    rng = random.Random(args.seed)
    if servers() or wineproc.running("RcvNotify.exe"):
        sys.exit("a receiving program of this Wine prefix is already running")

    print(f"seed {args.seed}; listener run with " +
          ", ".join(f"{k}={v}" for k, v in bounds.items()) + "; service run with the shipped bounds",
          flush=True)
    tally = Tally()
    started = time.monotonic()
    road, direct_s = direct_run(args, exe_dir, procstat, tally, rng, bounds)
    service_road, service_s = (None, 0.0)
    if args.service_transfers > 0:
        service_road, service_s = service_run(args, exe_dir, service_exe, procstat, tally, rng)

    print()
    print(f"{'run':8} {'kind':30} {'tried':>6} {'survived':>9} {'longest':>8}")
    for (label, kind), tried in sorted(tally.tried.items(),
                                       key=lambda item: (item[0][0] != "listener", item[0][1])):
        print(f"{label:8} {kind:30} {tried:6} {tally.survived[(label, kind)]:9}"
              f" {tally.longest[(label, kind)]:7.1f}s")
    checked = road.files_checked + (service_road.files_checked if service_road else 0)
    print(f"transfers: {sum(tally.tried.values())} "
          f"({sum(n for (_, k), n in tally.tried.items() if k != 'good transfer')} faulty), "
          f"files checked: {checked}, bytes sent in good transfers: {tally.bytes}")
    print(f"time: listener run {direct_s:.0f} s, service run {service_s:.0f} s, "
          f"all {time.monotonic() - started:.0f} s")
    print(f"{tally.passed} passed, {tally.failed} failed")
    sys.exit(1 if tally.failed else 0)


if __name__ == "__main__":
    main()
