#!/usr/bin/env bash
# The end-to-end suite against the Windows program under Wine, then the fault filter's
# cases on a program that faults on purpose:
#   tests/wine/run.sh [ropan.exe [winfaults.exe]]
# Each run gets a fresh Wine prefix in a temporary folder and one persistent wineserver,
# so that the program's runs do not each start a server of their own.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
exe=$(realpath "${1:-$root/build/windows-release/job/ropan.exe}")
faults=$(realpath "${2:-$root/build/windows-release/tests/wine/winfaults.exe}")

prefix=$(mktemp -d "${TMPDIR:-/tmp}/ropan-wine.XXXXXX")
export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$prefix"
}
trap cleanup EXIT

start=$SECONDS
wineserver -p
wineboot -i >/dev/null 2>&1
# A fault that the program passes on ends it at once instead of starting a debugger.
wine reg delete 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /f \
  >/dev/null 2>&1 || true
echo "wine prefix ready in $((SECONDS - start)) s"

export ROPAN_BIN=$exe ROPAN_WRAPPER=wine ROPAN_ADDRDIGITS=8 ROPAN_WINFAULTS=$faults
status=0
python3 -m unittest discover -s "$root/tests/e2e" -t "$root/tests/e2e" -v || status=1
PYTHONPATH=$root/tests/e2e python3 -m unittest discover -s "$here" -t "$here" -v || status=1
echo "wine suite done in $((SECONDS - start)) s"
exit $status
