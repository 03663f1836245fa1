#!/usr/bin/env bash
# Started from a console without a switch, the service host cannot reach the
# service manager and writes "StartServiceCtrlDispatcher failed with 1063" to
# the event log, then ends with 0. Wine's event log keeps no records: it
# writes the call's arguments to the "advapi" debug channel and each string
# of an error entry to the "eventlog" channel, and that output is read here.
# usage: eventlog_check.sh <wine-run> <RcvService.exe>
set -u
wine_run=$1 exe=$2
out=$(mktemp)
trap 'rm -f "$out"' EXIT
WINEDEBUG=-all,err+eventlog,fixme+advapi "$wine_run" "$exe" </dev/null >/dev/null 2>"$out"
rc=$?
fail=0
expect() {
  if ! grep -qF -- "$1" "$out"; then
    echo "missing from Wine's event-log output: $1"
    fail=1
  fi
}
[ "$rc" -eq 0 ] || { echo "exit code $rc, expected 0"; fail=1; }
expect 'RegisterEventSourceA ((null),"ZEL904Svc")'
# Error type, category 0, event 0xC0020001, no user, two strings, no data.
expect ',0x0001,0x0000,0xc0020001,00000000,0x0002,0x00000000,'
expect 'err:eventlog:ReportEventW L"ZEL904Svc"'
expect 'err:eventlog:ReportEventW L"StartServiceCtrlDispatcher failed with 1063"'
expect 'DeregisterEventSource'
if [ "$fail" -ne 0 ]; then
  echo "--- Wine's output:"
  cat "$out"
  exit 1
fi
echo "event log entry seen: StartServiceCtrlDispatcher failed with 1063"
