#!/usr/bin/env bash
# A program's PE header says which Windows it was built for. Numvue needs Windows Vista at least, so
# both builds say 6.0, as the programs of that time and later do: Windows then applies its own
# behaviour of that time to it (ending the process on a damaged heap, among others) instead of what
# it keeps for programs of Windows NT 4 (4.0) or XP (5.x). Usage: pe_subsystem_version.sh EXE OBJDUMP
set -u
exe=$1 objdump=$2
header=$("$objdump" -p "$exe") || { echo "FAIL: cannot read the PE header of $exe"; exit 1; }
major=$(sed -n 's/^MajorSubsystemVersion[[:space:]]*//p' <<<"$header")
minor=$(sed -n 's/^MinorSubsystemVersion[[:space:]]*//p' <<<"$header")
echo "subsystem version: $major.$minor"
[ "$major.$minor" = "6.0" ] || { echo "FAIL: subsystem version $major.$minor, not 6.0"; exit 1; }
