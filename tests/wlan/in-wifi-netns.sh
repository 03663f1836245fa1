#!/usr/bin/env bash
# Runs a Windows test program in a network namespace of its own, in which two
# veth pairs (zelwifi0/zelwifi1, zelwifi2/zelwifi3) are the PC's network
# adapters: the adapter list that the program reads under Wine, and the
# addresses on it, are the test's.
#   in-wifi-netns.sh <program> [args...]
# A wineserver serves only the namespace it was started in, so the program
# runs in a prefix of its own, copied from ZEL_WINEPREFIX, with its own
# wineserver. The program changes addresses through request files in the
# folder ZEL_NETNS_REQUESTS (a Windows path): "<adapter>.address" holding
# "a.b.c.d/len", or "none" to take the addresses away; the file is removed
# once the change is made. WINEDLLOVERRIDES chooses the "wlanapi.dll" found
# beside each program (the simulated Native Wifi of tools/wlansim).
set -u
if [ "${1:-}" != --inside ]; then
  exec unshare -n bash "$0" --inside "$@"
fi
shift

seed=${ZEL_WINEPREFIX:-${WINEPREFIX:?set WINEPREFIX or ZEL_WINEPREFIX}}
work=$(mktemp -d /tmp/zel-wifi.XXXXXX)
prefix="$seed-wifi"
watcher=""
finish() {
  [ -n "$watcher" ] && kill "$watcher" 2>/dev/null && wait "$watcher" 2>/dev/null
  WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1
  rm -rf "$work" "$prefix"
}
trap 'finish; exit 130' INT TERM

ip link set lo up
for pair in "zelwifi0 zelwifi1" "zelwifi2 zelwifi3"; do
  read -r a b <<<"$pair"
  ip link add "$a" type veth peer name "$b" && ip link set "$a" up && ip link set "$b" up || {
    echo "in-wifi-netns: cannot make the adapters $pair" >&2; finish; exit 1; }
done

rm -rf "$prefix"
cp -a "$seed" "$prefix" || { echo "in-wifi-netns: cannot copy the prefix $seed" >&2; finish; exit 1; }
export WINEPREFIX="$prefix" ZEL_WINEPREFIX="$prefix"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml=;wlanapi=n"
mkdir -p "$work/requests"
export ZEL_NETNS_REQUESTS="Z:${work//\//\\}\\requests"

# Address changes asked for by the program: only the four adapters, only
# dotted quads with a prefix length.
(
  while sleep 0.05; do
    for request in "$work"/requests/*.address; do
      [ -e "$request" ] || continue
      adapter=$(basename "$request" .address)
      address=$(tr -d '\r\n ' <"$request")
      if [[ $adapter =~ ^zelwifi[0-3]$ ]]; then
        ip -4 addr flush dev "$adapter"
        [[ $address =~ ^[0-9]{1,3}(\.[0-9]{1,3}){3}/[0-9]{1,2}$ ]] && ip addr add "$address" dev "$adapter"
      fi
      rm -f "$request"
    done
  done
) &
watcher=$!

wineserver -p >/dev/null 2>&1 </dev/null
wine cmd /c exit >/dev/null 2>&1 </dev/null
"$@"
rc=$?
finish
exit $rc
