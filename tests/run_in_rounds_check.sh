#!/usr/bin/env bash
# Checks run_in_rounds.sh against a stand-in test program that prints what GoogleTest prints:
# tests that pass, fail, skip themselves, fall (the program ends inside them), start and never end
# while the program goes on, end the program between tests, or start numvue.exe a second time.
# Under the emulator (NUMVUE_EMULATED_32BIT=1) a test that fell runs once more and a second fall
# fails; an assertion failure is never run again, anywhere; a test that started and did not end
# fails once and is not run again as if never reached; an end between tests and a non-zero exit
# status that no failed test explains fail as a start of the program; the left-out list and
# disabled tests are reported as skipped. Usage: run_in_rounds_check.sh
set -uo pipefail
runner="$(cd "$(dirname "$0")" && pwd)/run_in_rounds.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bad=0

# The stand-in: "program numvue.exe --gtest_list_tests" or "program numvue.exe --gtest_filter=A:B".
# STANDIN_TESTS names its tests; a test's suite says what it does, the "first time" behaviours only
# on the test's first run (a file remembers). It makes and removes TEST_PREMATURE_EXIT_FILE as
# GoogleTest does, and ends with status 1 after a failure, else STANDIN_END_STATUS (default 0).
cat >"$work/tests.exe" <<'PROGRAM'
#!/usr/bin/env bash
state=$(dirname "$0")/state
firstTime() { [ -e "$state/$1" ] && return 1; touch "$state/$1"; }
case $2 in
  --gtest_list_tests)
    for name in $STANDIN_TESTS; do
      test=${name#*.}; [ "$test" = Two ] && test="Two  # GetParam() = 2"
      printf '%s.\r\n  %s\r\n' "${name%%.*}" "$test"
    done
    exit 0 ;;
  --gtest_filter=*) filter=":${2#--gtest_filter=}:" ;;
esac
[ -z "${TEST_PREMATURE_EXIT_FILE:-}" ] || : >"$TEST_PREMATURE_EXIT_FILE"
status=${STANDIN_END_STATUS:-0}
for name in $STANDIN_TESTS; do
  [[ $filter == *":$name:"* ]] || continue
  echo "[ RUN      ] $name"
  case $name in
    Pass.* | Left.*) echo "[       OK ] $name (1 ms)" ;;
    Skip.*) echo "[  SKIPPED ] $name (0 ms)" ;;
    Fail.*) echo "[  FAILED  ] $name (2 ms)"; status=1 ;;
    Flaky.*) if firstTime flaky; then echo "[  FAILED  ] $name, where GetParam() = 1 (1 ms)"; status=1
             else echo "[       OK ] $name (1 ms)"; fi ;;
    Fall.*) firstTime fall && exit 3; echo "[       OK ] $name (1 ms)" ;;
    Lost.*) firstTime lost || echo "[       OK ] $name (1 ms)" ;;
    Gap.*) echo "[       OK ] $name (1 ms)"; firstTime gap && exit 3 ;;
    Quit.*) echo "[       OK ] $name (1 ms)"; firstTime quit && exit 0 ;;
    Relaunch.*) echo "[ RETRY    ] numvue.exe did not start (error 1359) and was started again"
                echo "[       OK ] $name (1 ms)" ;;
  esac
done
[ "$status" = 0 ] || echo "[  FAILED  ] Fail.One"   # GoogleTest's closing list names failures again
[ -z "${TEST_PREMATURE_EXIT_FILE:-}" ] || rm -f "$TEST_PREMATURE_EXIT_FILE"
exit "$status"
PROGRAM
chmod +x "$work/tests.exe"
printf '# comment\nLeft.*\n' >"$work/not_under_emulation"

# Runs the runner with the stand-in's left-out list and compares its case lines and whether it
# failed.
check() {  # what emulated end-status tests expected-status expected-lines
  local what=$1 emulated=$2 end_status=$3 tests=$4 status=$5 expected=$6
  rm -rf "$work/state"; mkdir -p "$work/state"
  STANDIN_TESTS=$tests STANDIN_END_STATUS=$end_status NUMVUE_EMULATED_32BIT=$emulated NUMVUE_CASE_RESULTS="$work/cases" \
    WINEPREFIX="$work/no-prefix" bash "$runner" --argument numvue.exe --left-out "$work/not_under_emulation" \
    "$work/tests.exe" >"$work/output" 2>&1
  local got=$?
  local cases; cases=$(cut -f1,2 "$work/cases" | sort)
  if [ "$cases" != "$(sort <<<"$expected")" ] || { [ "$status" = 0 ] && [ $got -ne 0 ]; } || { [ "$status" != 0 ] && [ $got -eq 0 ]; }; then
    echo "FAILED: $what (exit status $got)"; echo "expected:"; sort <<<"$expected"; echo "got:"; echo "$cases"
    cat "$work/output"; bad=1
  else
    echo "ok: $what"
  fi
}

mixed="Pass.One Flaky.One Fail.One Skip.One Fall.One Lost.One Pass.Two Pass.DISABLED_Three Left.One Relaunch.One"
check "under the emulator: one further run for what fell, none for what failed" 1 0 "$mixed" 1 "$(printf '%s\n' \
  "passed	Pass.One" "passed	Pass.Two" "failed	Flaky.One" "failed	Fail.One" "skipped	Skip.One" \
  "retried	Fall.One" "retried	Lost.One" "skipped	Pass.DISABLED_Three" "skipped	Left.One" "retried	Relaunch.One")"
check "elsewhere: no further run; what fell fails once; the tests after a fall still run" 0 0 "$mixed" 1 "$(printf '%s\n' \
  "passed	Pass.One" "passed	Pass.Two" "failed	Flaky.One" "failed	Fail.One" "skipped	Skip.One" \
  "failed	Fall.One" "failed	Lost.One" "skipped	Pass.DISABLED_Three" "passed	Left.One" "retried	Relaunch.One")"
for emulated in 0 1; do
  check "a crash between tests (emulated=$emulated)" "$emulated" 0 "Pass.One Gap.One Pass.Two" 1 "$(printf '%s\n' \
    "passed	Pass.One" "passed	Gap.One" "failed	start 1 of the program" "passed	Pass.Two")"
done
check "an end with status 0 between tests" 0 0 "Pass.One Quit.One Pass.Two" 1 "$(printf '%s\n' \
  "passed	Pass.One" "passed	Quit.One" "failed	start 1 of the program" "passed	Pass.Two")"
check "a non-zero exit status that no test explains" 0 3 "Pass.One Pass.Two" 1 "$(printf '%s\n' \
  "passed	Pass.One" "passed	Pass.Two" "failed	start 1 of the program")"
check "every test passes and the program ends well" 0 0 "Pass.One Pass.Two Skip.One" 0 "$(printf '%s\n' \
  "passed	Pass.One" "passed	Pass.Two" "skipped	Skip.One")"
exit $bad
