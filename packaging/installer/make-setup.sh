#!/usr/bin/env bash
# Builds setup.exe from the kit as it ships.
#   usage: make-setup.sh <win32 build folder> <stage folder> <setup.exe to write> [makensis]
# Stages the kit from the build's install rules (setup.exe itself aside),
# then makes the lists of files to install and to remove from what was
# staged, so that the uninstaller removes exactly what setup put there.
set -euo pipefail
build=$1
out=$3
makensis=${4:-makensis}
rm -rf "$2"
cmake --install "$build" --prefix "$2" --component Unspecified --strip >/dev/null
stage=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Windows folder of a staged path ("" for the top, "\BG" for BG/...).
win_folder() { local d; d=$(dirname "$1"); [ "$d" = . ] && echo "" || echo "\\${d//\//\\}"; }

(cd "$stage" && find . -type f ! -name setup.exe | sed 's|^\./||' | LC_ALL=C sort) >"$work/list"
[ -s "$work/list" ] || { echo "make-setup: nothing staged in $stage" >&2; exit 1; }
: >"$work/files.nsh"
: >"$work/checkfiles.nsh"
: >"$work/unfiles.nsh"
while IFS= read -r f; do
  printf '!insertmacro InstallFile "%s" "%s"\n' "$(win_folder "$f")" "$(basename "$f")" >>"$work/files.nsh"
  printf '!insertmacro CheckFileFree "%s" "%s"\n' "$(win_folder "$f")" "$(basename "$f")" >>"$work/checkfiles.nsh"
  printf '!insertmacro RemoveFile "%s" "%s"\n' "$(win_folder "$f")" "$(basename "$f")" >>"$work/unfiles.nsh"
done <"$work/list"
# Sub-folders deepest first, each removed only when empty.
(cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort -r) | while IFS= read -r d; do
  printf '!insertmacro RemoveFolder "\\%s"\n' "${d//\//\\}" >>"$work/unfiles.nsh"
done

"$makensis" -V2 -NOCD \
  "-DSTAGE=$stage" "-DFILES=$work/files.nsh" "-DCHECKFILES=$work/checkfiles.nsh" "-DUNFILES=$work/unfiles.nsh" "-DOUTFILE=$out.tmp" \
  "$here/zel-kit.nsi"
mv -f "$out.tmp" "$out"
