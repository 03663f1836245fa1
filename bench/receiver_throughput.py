#!/usr/bin/env python3
"""Throughput of PlRcv under Wine beside a plain socket reader (socat into a
file), and the time from the announcement datagram to PlRcv accepting on
port 8000. Run through receiver_throughput.sh, which prepares Wine."""
import contextlib
import os
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

import wineproc
from wineproc import wine_path

MIB = 1024 * 1024


def listening(proto, port):
    flag = "-Hlun" if proto == "udp" else "-Hltn"
    out = subprocess.run(["ss", flag, f"sport = :{port}"], capture_output=True, text=True).stdout
    return out.strip() != ""


def wait_until(predicate, timeout, what):
    end = time.monotonic() + timeout
    while not predicate():
        if time.monotonic() > end:
            sys.exit(f"timed out waiting for {what}")
        time.sleep(0.005)


def server_running():
    """True while a PlRcv of this Wine prefix runs (others' are left out)."""
    return bool(wineproc.running("PlRcv.exe"))


def connect_when_listening(port, timeout):
    end = time.monotonic() + timeout
    while True:
        s = socket.socket()
        try:
            s.connect(("127.0.0.1", port))
            return s
        except ConnectionRefusedError:
            s.close()
            if time.monotonic() > end:
                sys.exit(f"nothing accepted on port {port}")
            time.sleep(0.002)


def read_answer(s):
    got = b""
    while got.count(b";") < 3:
        chunk = s.recv(1)
        if not chunk:
            break
        got += chunk
    return got


def send_and_wait_for_close(s, data):
    """Sends data while a thread drains the replies; returns the seconds
    from the first byte until the receiver closed the connection."""
    replies = bytearray()

    def drain():
        while True:
            chunk = s.recv(65536)
            if not chunk:
                return
            replies.extend(chunk)

    reader = threading.Thread(target=drain)
    start = time.monotonic()
    reader.start()
    view = memoryview(data)
    for at in range(0, len(data), MIB):
        s.sendall(view[at:at + MIB])
    s.shutdown(socket.SHUT_WR)
    reader.join()
    return time.monotonic() - start, bytes(replies)


@contextlib.contextmanager
def running(command):
    """A program that is ended when the block is left, whatever happens."""
    proc = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        yield proc
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()


def plrcv_run(exe_dir, data, folder):
    with running(["wine", os.path.join(exe_dir, "PlRcv.exe")]) as proc:
        s = connect_when_listening(8000, 30)
        s.sendall(f"SendImg;bench.bin;{len(data)};{wine_path(folder)};".encode())
        answer = read_answer(s)
        if not answer.startswith(b"ReadyImg;"):
            sys.exit(f"PlRcv refused: {answer!r}")
        seconds, _ = send_and_wait_for_close(s, data)
        s.close()
        proc.wait(30)
    return seconds


def socat_run(data, path, port=8002):
    with running(["socat", "-u", "-t", "0", f"TCP-LISTEN:{port},reuseaddr",
                  f"OPEN:{path},creat,trunc"]) as proc:
        wait_until(lambda: listening("tcp", port), 10, "socat")
        s = socket.socket()
        s.connect(("127.0.0.1", port))
        seconds, _ = send_and_wait_for_close(s, data)
        s.close()
        proc.wait(30)
    return seconds


def same_file(path, data):
    with open(path, "rb") as f:
        return f.read() == data


def announce_to_accept(exe_dir, folder, rounds):
    times = []
    with running(["wine", os.path.join(exe_dir, "RcvNotify.exe")]):
        wait_until(lambda: listening("udp", 8001), 30, "RcvNotify")
        udp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        for _ in range(rounds):
            wait_until(lambda: not server_running(), 30, "the previous PlRcv to end")
            start = time.monotonic()
            udp.sendto(b"NtfyImg;ZEL904;", ("127.0.0.1", 8001))
            s = connect_when_listening(8000, 30)
            times.append(time.monotonic() - start)
            s.sendall(f"SendImg;empty.bin;0;{wine_path(folder)};".encode())
            read_answer(s)
            s.recv(1)  # the server closes
            s.close()
        wait_until(lambda: not server_running(), 30, "the last PlRcv to end")
    return times


def main():
    exe_dir = sys.argv[1]
    size_mib = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    data = os.urandom(size_mib * MIB)
    with tempfile.TemporaryDirectory(prefix="rcvbench") as folder:
        plrcv, plain = [], []
        for _ in range(rounds):
            plrcv.append(plrcv_run(exe_dir, data, folder))
            if not same_file(os.path.join(folder, "bench.bin"), data):
                sys.exit("PlRcv stored a different file")
            os.remove(os.path.join(folder, "bench.bin"))
            target = os.path.join(folder, "socat.bin")
            plain.append(socat_run(data, target))
            if not same_file(target, data):
                sys.exit("socat stored a different file")
            os.remove(target)
        accept = announce_to_accept(exe_dir, folder, 5)

    p, q = statistics.median(plrcv), statistics.median(plain)
    print(f"file size                     {size_mib} MiB, {rounds} rounds each, median")
    print(f"PlRcv under Wine              {size_mib / p:8.1f} MiB/s  ({p:.2f} s)")
    print(f"socat into a file (native)    {size_mib / q:8.1f} MiB/s  ({q:.2f} s)")
    print(f"ratio PlRcv / socat           {q / p:8.2f}")
    print(f"announcement to accept        median {statistics.median(accept) * 1000:.0f} ms,"
          f" min {min(accept) * 1000:.0f} ms, max {max(accept) * 1000:.0f} ms (5 rounds)")


if __name__ == "__main__":
    main()
