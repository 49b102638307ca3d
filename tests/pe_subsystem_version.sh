#!/usr/bin/env bash
# A program's PE header says which Windows it was built for. Numvue needs Windows Vista at least, so
# the programs of the download say 6.0, as the programs of that time and later do: Windows then
# applies its own behaviour of that time to them (ending the process on a damaged heap, among
# others) instead of what it keeps for programs of Windows NT 4 (4.0) or XP (5.x).
# Usage: pe_subsystem_version.sh OBJDUMP EXE...
set -u
objdump=$1; shift
failed=0
for exe in "$@"; do
  header=$("$objdump" -p "$exe") || { echo "FAIL: cannot read the PE header of $exe"; failed=1; continue; }
  major=$(sed -n 's/^MajorSubsystemVersion[[:space:]]*//p' <<<"$header")
  minor=$(sed -n 's/^MinorSubsystemVersion[[:space:]]*//p' <<<"$header")
  echo "$(basename "$exe"): subsystem version $major.$minor"
  [ "$major.$minor" = "6.0" ] || { echo "FAIL: $(basename "$exe") says $major.$minor, not 6.0"; failed=1; }
done
exit $failed
