#!/usr/bin/env bash
# Lays out the kit as it ships: the programs, the libraries and the skin
# files side by side in one folder.  usage: stage-dist.sh <win32 build dir> <dist dir>
set -euo pipefail
rm -rf "$2"
mkdir -p "$2"
cmake --install "$1" --prefix "$2" --strip
ls -1 "$2"
