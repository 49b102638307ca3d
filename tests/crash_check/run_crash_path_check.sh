#!/usr/bin/env bash
# Runs crash_path_check (the crash path of the 32-bit numvue.exe, fault by fault) as a CTest entry
# and reports each fault as a case: NUMVUE_CASE_RESULTS, when set, gets one line per fault,
# "passed|failed|skipped<TAB>crash path: <fault><TAB>why". Under qemu's user-mode emulation of 32-bit
# Wine (NUMVUE_EMULATED_32BIT=1) the faults listed in not_under_emulation beside this script are
# left out and reported as skipped, with the reason; everything else must pass. Exit status 0 when
# no fault failed and the program gave a line for every fault.
#
# Usage: run_crash_path_check.sh CRASH_PATH_CHECK_EXE NUMVUE_EXE [LAUNCHER...]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check_exe=$1 numvue_exe=$2; shift 2
launcher=("$@")
results=${NUMVUE_CASE_RESULTS:-/dev/null}
: >"$results"

left_out=() why=""
if [ "${NUMVUE_EMULATED_32BIT:-0}" = 1 ]; then
  mapfile -t left_out < <(grep -v '^#' "$here/not_under_emulation" | grep -v '^$')
  why="left out under emulation (tests/crash_check/not_under_emulation)"
fi

output=$(timeout -k 10 1200 "${launcher[@]}" "$check_exe" "$numvue_exe" "${left_out[@]}" 2>&1 | tr -d '\r')
status=$?
printf '%s\n' "$output"
lines=0 failed=0
while IFS= read -r line; do
  case $line in
    "ok   "*) printf 'passed\tcrash path: %s\t\n' "${line#ok   }" >>"$results" ;;
    "skip "*) printf 'skipped\tcrash path: %s\t%s\n' "${line#skip }" "$why" >>"$results" ;;
    "FAIL "*) name=${line#FAIL }; printf 'failed\tcrash path: %s\t%s\n' "${name%%: *}" "${name#*: }" >>"$results"
              failed=1 ;;
    *) continue ;;
  esac
  lines=$((lines + 1))
done <<<"$output"
if [ "$lines" -eq 0 ] || ! grep -q 'faults reported as they were raised' <<<"$output"; then
  printf 'failed\tcrash path\tthe program ended before it had checked every fault (exit status %s)\n' "$status" >>"$results"
  failed=1
fi
[ "$status" -eq 0 ] || failed=1
exit "$failed"
