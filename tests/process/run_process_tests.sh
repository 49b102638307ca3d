#!/usr/bin/env bash
# Runs the process tests as one program: process_tests.exe, whose tests each start numvue.exe as
# they need it. If the program falls over, the "[ RUN ]" line that has no ending names the test it
# fell in, and a further start of the program runs the tests after it.
#
# Under qemu's user-mode emulation of 32-bit Wine (NUMVUE_EMULATED_32BIT=1), where Wine itself now
# and then brings a process down, a test that failed or fell over runs once more (after a fall, in
# a new Wine session); one that fails twice in a row fails, and one that passes the second time is
# reported as passed on a retry. The
# tests listed in tests/process/not_under_emulation are left out there and reported as skipped.
# Everywhere else a failure is a failure at once.
#
# Prints the program's output and one line per test that did not simply pass; when
# NUMVUE_CASE_RESULTS names a file, writes one line per test there:
# "passed|failed|skipped|retried<TAB>name<TAB>why". Exit status 0 when no test failed.
# GTEST_FILTER, if set, picks the tests as usual.
#
# Usage: run_process_tests.sh PROCESS_TESTS_EXE NUMVUE_EXE [LAUNCHER...]
#   LAUNCHER: what runs a Windows program here (scripts/wine-run), nothing on Windows itself.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tests_exe=$1 numvue_exe=$2; shift 2
launcher=("$@")
emulated=${NUMVUE_EMULATED_32BIT:-0}
round_limit_s=1800  # one start of the program; a test that hangs costs this once
unset GTEST_OUTPUT   # the case lines below are this entry's report

results=${NUMVUE_CASE_RESULTS:-/dev/null}
: >"$results"
report() { printf '%s\t%s\t%s\n' "$1" "$2" "${3:-}" >>"$results"; [ "$1" = passed ] || printf '[ %-7s ] %s  %s\n' "$1" "$2" "${3:-}"; }
run_program() { timeout -k 10 "$round_limit_s" "${launcher[@]}" "$tests_exe" "$numvue_exe" "$@"; }

# The tests in the program's order: "Suite." lines, then "  Name  # GetParam() = ..." lines.
mapfile -t all < <(run_program --gtest_list_tests 2>/dev/null | tr -d '\r' |
  awk '/^[^ ]/ { suite = $1; next } /^  [^ ]/ { print suite $1 }')
if [ ${#all[@]} -eq 0 ]; then
  echo "run_process_tests: the program listed no tests"
  report failed "the process tests" "the program listed no tests"
  exit 1
fi

left_out=()
[ "$emulated" = 1 ] && mapfile -t left_out < <(grep -v '^#' "$here/not_under_emulation" | grep -v '^$')
leftOut() {
  local pattern
  for pattern in "${left_out[@]}"; do
    # shellcheck disable=SC2053  # the pattern's * and ? match as in a gtest filter
    [[ $1 == $pattern ]] && return 0
  done
  return 1
}

pending=()
declare -A failures=()
for name in "${all[@]}"; do
  if [[ $name == *DISABLED_* ]]; then report skipped "$name" "disabled"
  elif leftOut "$name"; then report skipped "$name" "left out under emulation (tests/process/not_under_emulation)"
  else pending+=("$name"); failures[$name]=0
  fi
done

failed=0
# A failed or fallen test: run again under emulation if it has not failed before, else failed.
failedOnce() {  # name why
  failures[$1]=$((failures[$1] + 1))
  if [ "$emulated" = 1 ] && [ "${failures[$1]}" -lt 2 ]; then rerun+=("$1"); echo "[ again   ] $1 ($2)"
  else report failed "$1" "$2"; failed=1
  fi
}

round=0
while [ ${#pending[@]} -gt 0 ]; do
  round=$((round + 1))
  filter=$(IFS=:; echo "${pending[*]}")
  echo "== process tests, start $round of the program: ${#pending[@]} tests"
  output=$(mktemp)
  run_program --gtest_filter="$filter" 2>&1 | tr -d '\r' | tee "$output"
  declare -A ended=()
  rerun=() current="" ran=0
  while IFS= read -r line; do
    case $line in
      "[ RUN      ] "*) current=${line#"[ RUN      ] "} ;;
      "[       OK ] "* | "[  FAILED  ] "* | "[  SKIPPED ] "*)
        name=${line:13}; name=${name%% (*}; name=${name%%, where *}
        [ -n "$current" ] && [ "$name" = "$current" ] || continue
        ended[$name]=1 ran=1 current=""
        case $line in
          "[       OK ] "*) if [ "${failures[$name]}" -gt 0 ]; then report retried "$name" "passed when run again"
                             else report passed "$name"; fi ;;
          "[  SKIPPED ] "*) report skipped "$name" "GTEST_SKIP (the output above says why)" ;;
          *) failedOnce "$name" "failed" ;;
        esac ;;
    esac
  done <"$output"
  rm -f "$output"
  if [ -n "$current" ]; then
    ended[$current]=1 ran=1
    failedOnce "$current" "the program ended (or hung) inside this test"
    # What brings the program down under the emulator can leave the Wine session broken (its
    # server gone, new processes failing to load): the next start begins a new session.
    [ "$emulated" = 1 ] && wineserver -k >/dev/null 2>&1
  fi
  if [ "$ran" = 0 ]; then  # the program ran none of them: nothing would change on another start
    for name in "${pending[@]}"; do report failed "$name" "the program ran no test"; done
    failed=1
    break
  fi
  # Next start: what must run again, and what the program never reached.
  next=("${rerun[@]}")
  for name in "${pending[@]}"; do [ -n "${ended[$name]:-}" ] || next+=("$name"); done
  pending=("${next[@]}")
  unset ended
done
exit "$failed"
