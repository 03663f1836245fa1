#!/usr/bin/env bash
# Fuzzes every parser of outside input with libFuzzer (Debian's clang): the
# targets of bench/fuzz, built by CMake with ZEL_FUZZ in a build folder of
# their own, each started from its corpus in bench/fuzz/corpus.
#   usage: bench/fuzz_parsers.sh [seconds per target, default 180] [work folder] [target...]
#   ZEL_FUZZ_RUNS=n also ends each target after n runs (whichever comes first).
# Not part of the test run (the test run replays the corpora). Prints, per
# target, the runs made, the time taken and whether anything was found; new
# inputs go to the work folder, faults to <work>/<target>-crash-* etc.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds="${1:-180}"
work="${2:-${ZEL_BUILD_DIR:-$root/build}/fuzz}"
shift $(($# > 2 ? 2 : $#))
mkdir -p "$work"
work=$(cd "$work" && pwd)

# Longest input per target: a little above what the format can hold.
declare -A max_len=(
  [transfer_header]=256 [notify_datagram]=256 [stored_location]=256
  [profile_text]=1024 [profile_checks]=1024 [order_file]=1024
  [length_frame]=2048 [link_replies]=600 [read_back_text]=600 [test_result]=1024
  [wlan_document]=2048 [ssid_text]=64 [port_name]=64
)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=($(cd "$root/bench/fuzz/corpus" && ls))

build="$work/build"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZEL_FUZZ=ON >"$work/cmake.log"
cmake --build "$build" -j "${ZEL_JOBS:-2}" --target "${targets[@]/%/_fuzz}" >>"$work/cmake.log"

runs_limit=()
[ -z "${ZEL_FUZZ_RUNS:-}" ] || runs_limit=(-runs="$ZEL_FUZZ_RUNS")
status=0
for target in "${targets[@]}"; do
    exe="$build/bench/fuzz/${target}_fuzz"
    corpus="$work/$target-corpus"   # new inputs land here, never in the repository
    mkdir -p "$corpus"
    log="$work/$target.log"
    start=$(date +%s)
    if (cd "$work" && "$exe" -max_total_time="$seconds" "${runs_limit[@]}" -max_len="${max_len[$target]:-1024}" \
            -print_final_stats=1 -artifact_prefix="$work/$target-" \
            "$corpus" "$root/bench/fuzz/corpus/$target" >"$log" 2>&1); then
        result="nothing found"
    else
        result="FOUND (see $log)"; status=1
    fi
    took=$(($(date +%s) - start))
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    printf '%-16s %6ss  %12s runs  %s\n' "$target" "$took" "$runs" "$result"
done
exit $status
