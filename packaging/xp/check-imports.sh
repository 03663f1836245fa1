#!/usr/bin/env bash
# Fails when a program or library of the kit imports a DLL outside the set
# that Windows XP SP3 has, or a function that only later Windows versions
# export (a program that imports one does not load on XP at all).
# usage: check-imports.sh <file.exe|file.dll> ...
set -u
objdump=${OBJDUMP:-i686-w64-mingw32-objdump}

# wlanapi is not among them: XP without the wireless update lacks it, and the
# configuration application must start there far enough to say so.
allowed_dlls='^(kernel32|user32|gdi32|advapi32|shell32|comctl32|comdlg32|ole32|oleaut32|ws2_32|wsock32|iphlpapi|rpcrt4|msvcrt|shlwapi|version|winmm|msimg32|setupapi)\.dll$'
# Functions of these DLLs that first appeared after XP SP3.
later_functions='^(GetTickCount64|InitializeConditionVariable|SleepConditionVariable(CS|SRW)|WakeConditionVariable|WakeAllConditionVariable|InitializeSRWLock|(Acquire|Release|TryAcquire)SRWLock(Exclusive|Shared)|InitOnce(ExecuteOnce|BeginInitialize|Complete|Initialize)|Fls(Alloc|Free|GetValue|SetValue)|GetFinalPathNameByHandle[AW]|CreateSymbolicLink[AW]|SetFileInformationByHandle|GetFileInformationByHandleEx|QueryFullProcessImageName[AW]|CancelIoEx|CancelSynchronousIo|GetCurrentProcessorNumber|CompareStringEx|LCMapStringEx|GetLocaleInfoEx|GetUserDefaultLocaleName|LocaleNameToLCID|LCIDToLocaleName|InitializeCriticalSectionEx|Create(Event|Mutex|Semaphore|WaitableTimer)Ex[AW]|GetErrorMode|SetThreadErrorMode|GetThreadErrorMode|RaiseFailFastException|GetSystemTimePreciseAsFileTime|GetNamedPipe(Client|Server)ProcessId|inet_pton|inet_ntop|InetPton[AW]|InetNtop[AW]|WSAPoll|if_nametoindex|if_indextoname|RegGetValue[AW]|RegDeleteTree[AW]|RegSetKeyValue[AW]|RegCopyTree[AW]|RegLoadMUIString[AW]|SHGetKnownFolderPath|SHCreateItemFromParsingName|TaskDialog|TaskDialogIndirect|ChangeWindowMessageFilter|ChangeWindowMessageFilterEx|SetProcessDPIAware|IsProcessDPIAware|GetDpiForWindow|EventRegister|EventWriteTransfer|CreateThreadpool.*|SubmitThreadpoolWork|CloseThreadpool.*|GetQueuedCompletionStatusEx|SetFileCompletionNotificationModes|GetOverlappedResultEx|QueryUnbiasedInterruptTime|GetLogicalProcessorInformationEx|GetActiveProcessorCount|K32.*)$'

status=0
for file in "$@"; do
  name=$(basename "$file")
  imports=$("$objdump" -p "$file") || { echo "$name: cannot be read"; status=1; continue; }
  dlls=$(printf '%s\n' "$imports" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z')
  for dll in $dlls; do
    if [ "$dll" = wlanapi.dll ]; then
      echo "$name: imports wlanapi.dll, which it must find at run time (a Windows without it must still start it)"
      status=1
    elif ! [[ $dll =~ $allowed_dlls ]]; then
      echo "$name: imports $dll, which Windows XP SP3 does not have"
      status=1
    fi
  done
  functions=$(printf '%s\n' "$imports" | awk '/DLL Name:/ {inside=1; next} inside && NF==3 && $1 ~ /^[0-9a-f]+$/ {print $3}')
  for fn in $functions; do
    if [[ $fn =~ $later_functions ]]; then
      echo "$name: imports $fn, which Windows XP SP3 does not export"
      status=1
    fi
  done
done
[ $status -eq 0 ] && echo "imports of $# files fit Windows XP SP3"
exit $status
