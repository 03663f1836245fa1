#!/usr/bin/env bash
# Builds the kit for Windows and stages it in dist/ (with setup.exe), then
# shows the whole road of an image (tools/run-kit-road.sh): the kit installed
# by its own setup.exe into a fresh Wine prefix, the virtual transmitter
# attached as COM7, ZEL.exe opened from the installed folder.
#   ZEL_RUN_KIT_NO_START=1   only build and stage
#   ZEL_RUN_KIT_HEADLESS=1   drive the road by itself even with a display
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${ZEL_BUILD_DIR:-$root/build}"
jobs="${ZEL_JOBS:-$(nproc)}"
mkdir -p "$build"
if ! bash "$root/tools/setup-debian.sh" >"$build/setup.log" 2>&1; then
  tail -n 40 "$build/setup.log"; exit 1
fi
# The virtual transmitter is a Linux program of the native build.
cmake -S "$root" -B "$build/native" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build/native" -j "$jobs" --target vtx
cmake -S "$root" -B "$build/win32" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
  -DZEL_NATIVE_BUILD_DIR="$build/native" >/dev/null
cmake --build "$build/win32" -j "$jobs"
echo "== the kit, staged in $root/dist:"
bash "$root/tools/stage-dist.sh" "$build/win32" "$root/dist"

[ "${ZEL_RUN_KIT_NO_START:-}" = 1 ] && exit 0
headless=(--headless)
if [ "${ZEL_RUN_KIT_HEADLESS:-}" != 1 ] && [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  headless=()
fi
# Headless, ZEL.exe's windows are driven by kit_drive (a test tool of the
# Windows build).
drive="$build/win32/tests/installer/kit_drive.exe"
if [ ${#headless[@]} -gt 0 ] && [ -f "$drive" ]; then headless+=(--drive "$drive"); fi
exec bash "$root/tools/run-kit-road.sh" --setup "$root/dist/setup.exe" \
  --vtx "$build/native/tools/vtx/vtx" --work "$build/run-kit" "${headless[@]}"
