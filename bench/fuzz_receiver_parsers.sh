#!/usr/bin/env bash
# Fuzzes the receiving programs' parsers with libFuzzer (Debian's clang):
# the transfer header, the announcement datagram and the stored-path builder.
#   usage: bench/fuzz_receiver_parsers.sh [seconds per parser, default 180] [work folder]
# Not part of the test run. Prints, per parser, the runs made and whether a
# crash was found; crash inputs are kept in the work folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds="${1:-180}"
work="${2:-${ZEL_BUILD_DIR:-$root/build}/fuzz}"
mkdir -p "$work"

core=("$root"/receiver/FieldSplitter.cpp "$root"/receiver/NotifyDatagram.cpp
      "$root"/receiver/StoredLocation.cpp "$root"/receiver/TransferHeader.cpp)
flags=(-std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
       -I"$root/receiver")

seed() {  # seed corpus: the forms the protocol knows
    local dir="$work/$1-corpus"
    mkdir -p "$dir"
    case "$1" in
      transfer_header)
        printf 'SendImg;IMG_0001.JPG;12345;C:\\Pictures;' >"$dir/plain"
        printf 'SendImg;AB12@IMG_0001.JPG;10;C:\\Pictures' >"$dir/tagged"
        printf ';;SendImg;;AB12@Sub.fld;;1;;D:\\x;;' >"$dir/folder-only" ;;
      notify_datagram)
        printf 'NtfyImg;ZEL904;' >"$dir/plain"
        printf ';;NtfyImg;;ZEL904;extra' >"$dir/separators" ;;
      stored_location)
        printf '\xea\x07\x00\x00\x0c\x00\x00\x00\x07\x00\x00\x00C:\\Pictures\nAB12@IMG_0001.JPG' >"$dir/tagged" ;;
    esac
    echo "$dir"
}

status=0
for parser in transfer_header notify_datagram stored_location; do
    exe="$work/$parser-fuzz"
    clang++ "${flags[@]}" "$root/bench/fuzz/${parser}_fuzz.cpp" "${core[@]}" -o "$exe"
    corpus=$(seed "$parser")
    log="$work/$parser.log"
    if (cd "$work" && "$exe" -max_total_time="$seconds" -max_len=256 -print_final_stats=1 \
            -artifact_prefix="$work/$parser-" "$corpus" >"$log" 2>&1); then
        result="no crash"
    else
        result="CRASH (see $log)"; status=1
    fi
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    printf '%-16s %4ss  %12s runs  %s\n' "$parser" "$seconds" "$runs" "$result"
done
exit $status
