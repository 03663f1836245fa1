"""Windows programs under Wine as a script outside Wine sees them: which of
them run in one Wine prefix, and paths in Wine's view. Shared by the
benchmarks of the receiving programs."""
import os


def running(program, prefix=None):
    """Linux process ids of the programs named `program` (e.g. "PlRcv.exe")
    that run in the Wine prefix `prefix` (default: $WINEPREFIX); programs of
    other prefixes are left out."""
    wanted = {program.lower().encode(), program.lower().removesuffix(".exe").encode()}
    marker = ("WINEPREFIX=" + (prefix or os.environ["WINEPREFIX"])).encode()
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                name = f.read().split(b"\0")[0].replace(b"\\", b"/").split(b"/")[-1]
            if name.lower() not in wanted:
                continue
            with open(f"/proc/{pid}/environ", "rb") as f:
                if marker in f.read().split(b"\0"):
                    found.append(int(pid))
        except OSError:
            continue
    return found


def wine_path(path):
    """A Linux path as a Windows program sees it: drive Z: is the root."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")
