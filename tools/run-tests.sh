#!/usr/bin/env bash
# Builds the kit twice (native with sanitizers, 32-bit Windows with mingw-w64)
# and runs every test: the native ones directly, the Windows ones under Wine
# with Xvfb, in a Wine prefix of their own inside the build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${ZEL_BUILD_DIR:-$root/build}"
jobs="${ZEL_JOBS:-$(nproc)}"
mkdir -p "$build"

echo "== installing what is missing (log: $build/setup.log)"
if ! bash "$root/tools/setup-debian.sh" >"$build/setup.log" 2>&1; then
  tail -n 40 "$build/setup.log"; exit 1
fi

echo "== native build and tests"
cmake -S "$root" -B "$build/native" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build/native" -j "$jobs"
native_rc=0
ctest --test-dir "$build/native" --output-on-failure || native_rc=$?

echo "== Windows build"
cmake -S "$root" -B "$build/win32" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
  -DZEL_NATIVE_BUILD_DIR="$build/native" >/dev/null
cmake --build "$build/win32" -j "$jobs"
bash "$root/tools/stage-dist.sh" "$build/win32" "$root/dist" >/dev/null

echo "== Windows tests under Wine"
source "$root/tools/wine-env.sh"
wine_env_start "$build/win32/wineprefix"
trap wine_env_stop EXIT
win_rc=0
ctest --test-dir "$build/win32" --output-on-failure || win_rc=$?

if [ "$native_rc" -ne 0 ] || [ "$win_rc" -ne 0 ]; then
  echo "native tests: exit $native_rc, Windows tests: exit $win_rc"
  exit 1
fi
