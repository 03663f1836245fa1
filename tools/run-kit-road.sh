#!/usr/bin/env bash
# The whole road of one image through the kit, on a fresh Wine prefix:
# setup.exe /S installs the kit (its service starts), the virtual
# transmitter is attached as COM7, ZEL.exe opens from the installed folder.
#
#   run-kit-road.sh --setup SETUP.EXE --vtx VTX --work DIR [--headless [--drive KIT_DRIVE.EXE]]
#
# With a display (and without --headless) the user drives ZEL.exe; closing
# it or Ctrl-C ends the run. Headless, the road is driven by itself on a
# private display and network: a profile for the kit's own server on this PC
# (a profile file put into the user's profile folder) is selected, exported
# to the transmitter and tested through ZEL.exe's own windows by kit_drive,
# and the file the service received must be byte-identical to what the
# transmitter sent. Without kit_drive, the transmitter is given the profile
# and runs the test's network half itself. Screenshots
# and the log stay in DIR. Ending stops the transmitter, the Wine programs
# and the display it started, and leaves nothing running.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
setup="" vtx="" work="" headless=0 drive=""
while [ $# -gt 0 ]; do
  case "$1" in
    --setup) setup=$2; shift 2 ;;
    --vtx) vtx=$2; shift 2 ;;
    --work) work=$2; shift 2 ;;
    --headless) headless=1; shift ;;
    --drive) drive=$2; shift 2 ;;
    *) echo "run-kit-road: unknown argument $1" >&2; exit 2 ;;
  esac
done
[ -f "$setup" ] && [ -x "$vtx" ] && [ -n "$work" ] || {
  echo "usage: run-kit-road.sh --setup SETUP.EXE --vtx VTX --work DIR [--headless]" >&2; exit 2; }
setup=$(cd "$(dirname "$setup")" && pwd)/$(basename "$setup")
vtx=$(cd "$(dirname "$vtx")" && pwd)/$(basename "$vtx")
if [ -n "$drive" ]; then
  [ -f "$drive" ] || { echo "run-kit-road: no $drive" >&2; exit 2; }
  drive=$(cd "$(dirname "$drive")" && pwd)/$(basename "$drive")
fi
mkdir -p "$work"
work=$(cd "$work" && pwd)

if [ "$headless" = 1 ] && [ -z "${ZEL_ROAD_NETNS:-}" ] && unshare -n true 2>/dev/null; then
  # Its own loopback network: the kit's fixed ports 8000 and 8001 meet no
  # other program, and nothing it does reaches another network.
  exec unshare -n env ZEL_ROAD_NETNS=1 bash -c 'ip link set lo up && exec bash "$0" "$@"' \
    "$0" --setup "$setup" --vtx "$vtx" --work "$work" --headless ${drive:+--drive "$drive"}
fi
[ "$headless" = 1 ] && unset DISPLAY   # a private Xvfb, started with the prefix

say() { echo "== $*"; }
prefix="$work/wineprefix"
rm -rf "$prefix" "$prefix.display" "$work"/*.png "$work/sent.jpg" "$work/vtx.ready"
source "$root/tools/wine-env.sh"

vtx_pid=""
finish() {
  if [ -n "$vtx_pid" ]; then
    kill -TERM "$vtx_pid" 2>/dev/null || true
    wait "$vtx_pid" 2>/dev/null || true
  fi
  wine_env_stop
}
trap finish EXIT
trap 'exit 130' INT TERM

say "a fresh Wine prefix: $prefix"
wine_env_start "$prefix"

say "installing the kit: setup.exe /S"
rc=0
wine "$setup" /S </dev/null >/dev/null 2>&1 || rc=$?
folder_win='C:\Program Files\Pelu\ZEL PC Kit'
folder="$prefix/drive_c/Program Files/Pelu/ZEL PC Kit"
sed 's/\r$//; s/^/   /' "$folder/setup.log" 2>/dev/null || true
if [ "$rc" -ne 0 ]; then
  echo "run-kit-road: setup.exe ended with exit code $rc" >&2; exit 1
fi
state=$(wine sc query ZEL904Svc </dev/null 2>/dev/null | tr -d '\r' | sed -n 's/.*STATE *: *//p')
say "installed in $folder_win; service ZEL904Svc: $state"

say "attaching the virtual transmitter as COM7"
"$vtx" --prefix "$prefix" --keep-sent "$work/sent.jpg" --control 0 --ready-file "$work/vtx.ready" \
  --com 7 --version 01020415 --fill-reads </dev/null &
vtx_pid=$!
for _ in $(seq 100); do
  [ -s "$work/vtx.ready" ] && break
  kill -0 "$vtx_pid" 2>/dev/null || break
  sleep 0.1
done
[ -s "$work/vtx.ready" ] || { echo "run-kit-road: the virtual transmitter did not start" >&2; exit 1; }
read -r _ vtx_port <"$work/vtx.ready"

# One command to the transmitter's control port; its one-line answer.
vtx_command() {
  local answer
  exec 3<>"/dev/tcp/127.0.0.1/$vtx_port"
  printf '%s\n' "$1" >&3
  IFS= read -r -t 120 answer <&3 || answer="error no answer"
  exec 3<&-
  printf '%s\n' "${answer%$'\r'}"
}

cd "$folder"   # the application loads its cursor from its working folder
if [ "$headless" = 0 ]; then
  say "ZEL.exe runs on $DISPLAY: create a profile (kit's own server, server IP 127.0.0.1, port 8000),"
  say "export it to the transmitter and press Test; close ZEL.exe or press Ctrl-C to end"
  # In the background, so that Ctrl-C reaches the clean-up at once.
  wine ZEL.exe </dev/null &
  wait $! || true
  exit 0
fi

# Headless: the road driven by itself.
upload_win='C:\ZELReceived'
profile="3;ZELDemo;0.0.0.0;;;127.0.0.1;C:/ZELReceived;;ZELDemo;0;0;0;0.0.0.0;0.0.0.0;0;8000;"
received="$prefix/drive_c/ZELReceived/TestImg.jpg"

shot() {
  import -window root "$work/$1.png"
  say "screenshot: $work/$1.png"
}
# One step of kit_drive on ZEL.exe's windows; what it saw is printed.
drive_step() {
  local rc=0
  # Through a file: Wine's helper processes could hold a pipe open.
  wine "$drive" "$@" </dev/null >"$work/drive.out" 2>/dev/null || rc=$?
  tr -d '\r' <"$work/drive.out" | sed 's/^/   /'
  [ "$rc" -eq 0 ] || { echo "run-kit-road: ZEL.exe: $* failed" >&2; exit 1; }
}

if [ -n "$drive" ]; then
  appdata=$(winepath -u "$(wine cmd /c echo %APPDATA% </dev/null 2>/dev/null | tr -d '\r')" 2>/dev/null)
  appdata=${appdata/#"$prefix/dosdevices/c:"/"$prefix/drive_c"}
  profiles="${appdata%/}/Pelu/ZEL/Profile"
  mkdir -p "$profiles"
  printf '%s' "$profile" >"$profiles/ZELDemo.txt"
  printf 'ZELDemo.txt\r\n' >"$profiles/sort.ini"
  say "profile ZELDemo (the kit's own server at 127.0.0.1:8000, folder C:/ZELReceived) in $profiles"
  wine ZEL.exe </dev/null >/dev/null 2>&1 &
  drive_step shown
  drive_step select ZELDemo
  sleep 1   # the details list paints after the click has been handled
  shot existing-view
  say "Export"
  drive_step export
  say "Test"
  drive_step test
  shot test-report
  drive_step close-report
else
  wine ZEL.exe </dev/null >/dev/null 2>&1 &
  sleep 8
  shot existing-view
  say "no kit_drive: the profile stored on the transmitter directly, and its test's network half"
  hex=$(printf '%s' "$profile" | od -An -tx1 | tr -d ' \n')
  answer=$(vtx_command "store $hex")
  [ "$answer" = ok ] || { echo "run-kit-road: the transmitter refused the profile: $answer" >&2; exit 1; }
  answer=$(vtx_command trial)
  say "the transmitter reports: ${answer#ok }"
fi

[ -f "$work/sent.jpg" ] || { echo "run-kit-road: the transmitter sent no image" >&2; exit 1; }
# The server writes the file once the last bytes are in, after its last
# acknowledgement: wait for the whole file.
sent_size=$(stat -c %s "$work/sent.jpg")
for _ in $(seq 100); do
  [ -f "$received" ] && [ "$(stat -c %s "$received")" -ge "$sent_size" ] && break
  sleep 0.2
done
if [ ! -f "$received" ]; then
  echo "run-kit-road: nothing was stored at $upload_win\\TestImg.jpg" >&2; exit 1
fi
size=$(stat -c %s "$received")
say "received file: $upload_win\\TestImg.jpg ($received), $size bytes"
if ! cmp -s "$work/sent.jpg" "$received"; then
  echo "run-kit-road: the received file differs from what the transmitter sent" >&2; exit 1
fi
say "byte-identical to the $sent_size bytes the transmitter sent"
