#!/usr/bin/env bash
# Runs a Windows test program with the virtual transmitter beside it.
#   with-vtx.sh <vtx> <program> [args...]
# The vtx takes commands on a loopback port that the program finds in
# ZEL_VTX_CONTROL; it removes its COM port link and registry entries when it
# ends, also when this script is killed.
set -u
vtx=$1; shift
prefix=${ZEL_WINEPREFIX:-${WINEPREFIX:?set WINEPREFIX or ZEL_WINEPREFIX}}
ready=$(mktemp -u /tmp/zel-vtx-ready.XXXXXX)

"$vtx" --prefix "$prefix" --control 0 --ready-file "$ready" </dev/null &
pid=$!
stop_vtx() {
  kill -TERM "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  rm -f "$ready"
}
trap 'stop_vtx; exit 130' INT TERM

for _ in $(seq 100); do
  [ -s "$ready" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$ready" ]; then
  echo "with-vtx: the virtual transmitter did not start" >&2
  stop_vtx
  exit 1
fi
read -r _ port <"$ready"
export ZEL_VTX_CONTROL="127.0.0.1:$port"

"$@"
rc=$?
stop_vtx
exit $rc
