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

# Start the configuration application from dist/ (it loads hand.cur from the
# current folder and its skins from beside itself). With a display it runs
# until its window is closed; without one it runs on a private Xvfb, a
# screenshot of its main window is kept and it is ended.
[ "${ZEL_RUN_KIT_NO_START:-}" = 1 ] && exit 0
interactive=0
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then interactive=1; fi
source "$root/tools/wine-env.sh"
wine_env_start "$build/run-wineprefix"
trap wine_env_stop EXIT
cd "$root/dist"
if [ "$interactive" = 1 ]; then
  echo "== ZEL.exe runs under Wine on $DISPLAY; close its window to end"
  wine ZEL.exe
else
  wine ZEL.exe >/dev/null 2>&1 &
  sleep 8
  import -window root "$build/run-kit-screen.png" && echo "== no display: screenshot of ZEL.exe in $build/run-kit-screen.png"
  wineserver -k >/dev/null 2>&1 || true
fi
