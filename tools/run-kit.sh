#!/usr/bin/env bash
# Builds the kit for Windows, stages it in dist/ and lists what was built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${ZEL_BUILD_DIR:-$root/build}"
mkdir -p "$build"
if ! bash "$root/tools/setup-debian.sh" >"$build/setup.log" 2>&1; then
  tail -n 40 "$build/setup.log"; exit 1
fi
cmake -S "$root" -B "$build/win32" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build/win32" -j "$(nproc)"
echo "== the kit, staged in $root/dist:"
bash "$root/tools/stage-dist.sh" "$build/win32" "$root/dist"
