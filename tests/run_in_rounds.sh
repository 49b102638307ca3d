#!/usr/bin/env bash
# Runs a GoogleTest program of the Windows builds in rounds: the process tests (whose tests each
# start numvue.exe as they need it), and in the 32-bit tree the dialog tests. If the program falls
# over, the "[ RUN ]" line that has no ending names the test it fell in, and a further start of the
# program runs the tests after it.
#
# What counts, in every tree:
#  - a test that started and has no end line fell: it fails, once, by its name, whether or not it
#    was the last one started, and it does not go back into the queue as a test never reached;
#  - the program's exit status is read: a start of the program that ends with a status other
#    than 0 although no test in it failed or fell (a fault after the last test, a failure outside
#    any test), or that ends between tests (GoogleTest's TEST_PREMATURE_EXIT_FILE is still there),
#    fails as "start N of the program", so a crash between tests leaves its trace;
#  - a test that says it did something again ("[ RETRY    ]", which the tests print under the
#    emulator only: NumvueProcess starting numvue.exe again, the DPI tests running a child again)
#    and then passes is reported as retried.
# Under qemu's user-mode emulation of 32-bit Wine (NUMVUE_EMULATED_32BIT=1), where Wine itself now
# and then brings a process down, a test that fell runs once more in a new Wine session: passing
# then, it is reported as retried; falling or failing again, it fails. A test that failed an
# assertion is never run again. The tests that the --left-out file lists are left out there and
# reported as skipped. Everywhere else nothing runs again.
#
# Prints the program's output and one line per test that did not simply pass; when
# NUMVUE_CASE_RESULTS names a file, writes one line per test there:
# "passed|failed|skipped|retried<TAB>name<TAB>why". Exit status 0 when nothing failed.
# GTEST_FILTER, if set, picks the tests as usual.
#
# Usage: run_in_rounds.sh [--argument ARG] [--left-out FILE] [--round-limit SECONDS] TESTS_EXE [LAUNCHER...]
#   --argument ARG: handed to the program before GoogleTest's options (the process tests: numvue.exe)
#   --left-out FILE: patterns of the tests left out under the emulator, one a line, # for comments
#   --round-limit SECONDS: one start of the program; a test that hangs costs this once and then
#     fails by its name (default 1500)
#   LAUNCHER: what runs a Windows program here (scripts/wine-run), nothing on Windows itself; with a
#   launcher, the program sees this machine's files under Wine's drive Z:.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
arguments=() left_out_file="" round_limit_s=1500
while [ $# -gt 0 ]; do
  case $1 in
    --argument) arguments+=("$2"); shift 2 ;;
    --left-out) left_out_file=$2; shift 2 ;;
    --round-limit) round_limit_s=$2; shift 2 ;;
    *) break ;;
  esac
done
tests_exe=$1; shift
launcher=("$@")
program=$(basename "$tests_exe")
emulated=${NUMVUE_EMULATED_32BIT:-0}
unset GTEST_OUTPUT   # the case lines below are this entry's report

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# GoogleTest makes this file when its run starts and removes it when the run ends.
premature="$work/running"
drive=""
[ ${#launcher[@]} -gt 0 ] && drive="Z:"

results=${NUMVUE_CASE_RESULTS:-/dev/null}
: >"$results"
failed=0
report() {  # status name [why]
  printf '%s\t%s\t%s\n' "$1" "$2" "${3:-}" >>"$results"
  [ "$1" = passed ] || printf '[ %-7s ] %s  %s\n' "$1" "$2" "${3:-}"
  [ "$1" != failed ] || failed=1
}
run_program() {
  TEST_PREMATURE_EXIT_FILE="$drive$premature" timeout -k 10 "$round_limit_s" "${launcher[@]}" "$tests_exe" "${arguments[@]}" "$@"
}

# The tests in the program's order: "Suite." lines, then "  Name  # GetParam() = ..." lines.
mapfile -t all < <(run_program --gtest_list_tests 2>/dev/null | tr -d '\r' |
  awk '/^[^ ]/ { suite = $1; next } /^  [^ ]/ { print suite $1 }')
if [ ${#all[@]} -eq 0 ]; then
  echo "run_in_rounds: $program listed no tests"
  report failed "$program" "the program listed no tests"
  exit 1
fi

left_out=()
[ "$emulated" = 1 ] && [ -n "$left_out_file" ] && mapfile -t left_out < <(grep -v '^#' "$left_out_file" | grep -v '^$')
leftOut() {
  local pattern
  for pattern in "${left_out[@]}"; do
    # shellcheck disable=SC2053  # the pattern's * and ? match as in a gtest filter
    [[ $1 == $pattern ]] && return 0
  done
  return 1
}

pending=()
declare -A falls=() retriedWhy=()
for name in "${all[@]}"; do
  if [[ $name == *DISABLED_* ]]; then report skipped "$name" "disabled"
  elif leftOut "$name"; then report skipped "$name" "left out under emulation (${left_out_file#"$root/"})"
  else pending+=("$name"); falls[$name]=0
  fi
done

# A test that started and did not end: under the emulator it runs once more if it has not fallen
# before; otherwise it fails.
fell() {  # name why
  falls[$1]=$((falls[$1] + 1))
  if [ "$emulated" = 1 ] && [ "${falls[$1]}" -lt 2 ]; then rerun+=("$1"); echo "[ again   ] $1 ($2)"
  else report failed "$1" "$2"
  fi
}

round=0
while [ ${#pending[@]} -gt 0 ]; do
  round=$((round + 1))
  filter=$(IFS=:; echo "${pending[*]}")
  echo "== $program, start $round of the program: ${#pending[@]} tests"
  output="$work/output"
  rm -f "$premature"
  run_program --gtest_filter="$filter" 2>&1 | tr -d '\r' | tee "$output"
  status=${PIPESTATUS[0]}
  how="exit status $status"
  [ "$status" = 124 ] || [ "$status" = 137 ] && how="ended after $round_limit_s s (the round limit)"
  declare -A ended=()
  rerun=() current="" ran=0 last_ended="" round_failed=0 broken=0
  while IFS= read -r line; do
    case $line in
      "[ RUN      ] "*)
        # A test that started before this one and never ended fell, even though the program went on.
        [ -z "$current" ] || { ended[$current]=1; round_failed=1 broken=1; fell "$current" "started and never ended ($how)"; }
        current=${line#"[ RUN      ] "} ran=1 ;;
      "[ RETRY    ] "*)
        [ -z "$current" ] || retriedWhy[$current]=${line#"[ RETRY    ] "} ;;
      "[       OK ] "* | "[  FAILED  ] "* | "[  SKIPPED ] "*)
        name=${line:13}; name=${name%% (*}; name=${name%%, where *}
        [ -n "$current" ] && [ "$name" = "$current" ] || continue
        ended[$name]=1 current="" last_ended=$name
        case $line in
          "[       OK ] "*)
            if [ "${falls[$name]}" -gt 0 ]; then report retried "$name" "passed when run again after a fall"
            elif [ -n "${retriedWhy[$name]:-}" ]; then report retried "$name" "${retriedWhy[$name]}"
            else report passed "$name"; fi ;;
          "[  SKIPPED ] "*) report skipped "$name" "GTEST_SKIP (the output above says why)" ;;
          *) round_failed=1; report failed "$name" "failed" ;;
        esac ;;
    esac
  done <"$output"
  if [ -n "$current" ]; then
    ended[$current]=1 broken=1
    fell "$current" "the program ended (or hung) inside this test ($how)"
  elif [ -e "$premature" ]; then
    # The program ended between two tests: the tests it did not reach run at the next start.
    broken=1
    report failed "start $round of the program" "it ended between tests, after ${last_ended:-none}, $how"
  elif [ "$status" != 0 ] && [ "$round_failed" = 0 ]; then
    broken=1
    report failed "start $round of the program" "$how although no test in it failed"
  fi
  # What brings the program down under the emulator can leave the Wine session broken (its server
  # gone, new processes failing to load): the next start begins a new session.
  [ "$emulated" = 1 ] && [ "$broken" = 1 ] && wineserver -k >/dev/null 2>&1
  if [ "$ran" = 0 ]; then  # the program ran none of them: nothing would change on another start
    for name in "${pending[@]}"; do report failed "$name" "the program ran no test ($how)"; done
    break
  fi
  # Next start: what must run again, and what the program never reached.
  next=("${rerun[@]}")
  for name in "${pending[@]}"; do [ -n "${ended[$name]:-}" ] || next+=("$name"); done
  pending=("${next[@]}")
  unset ended
done
exit "$failed"
