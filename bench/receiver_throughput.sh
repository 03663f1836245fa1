#!/usr/bin/env bash
# PlRcv under Wine against a plain socket reader (socat into a file): the
# same file over loopback through each, their throughputs and ratio, and
# the time from the announcement datagram to PlRcv accepting on port 8000.
#   usage: bench/receiver_throughput.sh [win32 build dir] [MiB, default 200] [rounds, default 3]
# Uses the build's Wine prefix. Ports 8000 to 8002 are used; run as root it
# takes a private network namespace so that nothing else on them interferes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-$root/build/win32}"
size="${2:-200}"
rounds="${3:-3}"

if [ -z "${ZEL_BENCH_NETNS:-}" ] && [ "$(id -u)" -eq 0 ] && command -v unshare >/dev/null; then
    export ZEL_BENCH_NETNS=1
    exec unshare -n bash -c 'ip link set lo up && exec bash "$0" "$@"' "$0" "$build" "$size" "$rounds"
fi

source "$root/tools/wine-env.sh"
wine_env_start "$build/wineprefix"
trap wine_env_stop EXIT
python3 "$root/bench/receiver_throughput.py" "$build/receiver" "$size" "$rounds"
