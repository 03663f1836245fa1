#!/usr/bin/env bash
# Soak run of the receiving road: RcvNotify and PlRcv under Wine on loopback,
# at least a thousand transfers of 0 bytes to tens of MB with one in ten
# faulty, then a shorter run through the installed service "ZEL904Svc".
# Prints one line per fault kind (tried, survived) and "N passed, M failed".
#   usage: bench/receiving_soak.sh [win32 build dir] [--transfers N] [--service-transfers N] [--seed N]
# Not part of the test run; takes about ten minutes. The listener
# run shortens the server's waits through its test settings (ZEL_TEST_PLRCV_*,
# overridable from the environment); the service run keeps the shipped ones.
# Uses a Wine prefix of its own (ZEL_SOAK_PREFIX, default <build>/soak-wineprefix),
# made on the first run. Run as root it takes a private network namespace,
# with its own Xvfb and wineserver, so that nothing else on ports 8000 and
# 8001 interferes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/win32"
if [ $# -gt 0 ] && [[ $1 != -* ]]; then build=$(cd "$1" && pwd); shift; fi

if [ -z "${ZEL_BENCH_NETNS:-}" ] && [ "$(id -u)" -eq 0 ] && command -v unshare >/dev/null; then
    export ZEL_BENCH_NETNS=1
    exec unshare -n bash -c 'ip link set lo up && exec bash "$0" "$@"' "$0" "$build" "$@"
fi

unset DISPLAY
source "$root/tools/wine-env.sh"
wine_env_start "${ZEL_SOAK_PREFIX:-$build/soak-wineprefix}"
trap wine_env_stop EXIT
python3 "$root/bench/receiving_soak.py" "$build" "$@"
