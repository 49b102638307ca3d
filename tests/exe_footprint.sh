#!/usr/bin/env bash
# numvue.exe must stay small and run when copied alone into any folder: it may import system
# DLLs only. Usage: exe_footprint.sh EXE OBJDUMP
set -u
exe=$1 objdump=$2
limit=$((64 * 1024))
size=$(stat -c %s "$exe")
allowed='^(kernel32|user32|gdi32|advapi32|comctl32|msvcrt)\.dll$'
imports=$("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')
failed=0
echo "size: $size bytes (limit $limit)"
echo "imports: $(echo $imports)"
[ "$size" -le "$limit" ] || { echo "FAIL: larger than 64 KiB"; failed=1; }
for dll in $imports; do
  [[ $dll =~ $allowed ]] || { echo "FAIL: imports $dll, which is not a system DLL"; failed=1; }
done
[ -n "$imports" ] || { echo "FAIL: no import table found"; failed=1; }
exit $failed
