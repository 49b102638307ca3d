#!/usr/bin/env bash
# Checks run_process_tests.sh against a stand-in test program that prints what GoogleTest prints:
# tests that pass, fail, skip themselves, pass only the second time, or bring the program down.
# Under the emulator (NUMVUE_EMULATED_32BIT=1) a failed or fallen test runs once more and a second
# failure fails; elsewhere nothing runs again; the tests after a fall run all the same; the left-out
# list and disabled tests are reported as skipped. Usage: run_process_tests_check.sh
set -uo pipefail
runner="$(cd "$(dirname "$0")" && pwd)/run_process_tests.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bad=0

# The stand-in: "program numvue.exe --gtest_list_tests" or "program numvue.exe --gtest_filter=A:B".
# A test's first word says what it does; Flaky and Fall only on their first run (a file remembers).
cat >"$work/tests.exe" <<'PROGRAM'
#!/usr/bin/env bash
state=$(dirname "$0")/state
all="Pass.One Flaky.One Fail.One Skip.One Fall.One Pass.Two Pass.DISABLED_Three Left.One"
case $2 in
  --gtest_list_tests) printf 'Pass.\r\n  One\r\n  Two  # GetParam() = 2\r\n  DISABLED_Three\r\nFlaky.\r\n  One\r\nFail.\r\n  One\r\nSkip.\r\n  One\r\nFall.\r\n  One\r\nLeft.\r\n  One\r\n'; exit 0 ;;
  --gtest_filter=*) filter=":${2#--gtest_filter=}:" ;;
esac
for name in $all; do
  [[ $filter == *":$name:"* ]] || continue
  echo "[ RUN      ] $name"
  case $name in
    Pass.* | Left.*) echo "[       OK ] $name (1 ms)" ;;
    Skip.*) echo "[  SKIPPED ] $name (0 ms)" ;;
    Fail.*) echo "[  FAILED  ] $name (2 ms)" ;;
    Flaky.*) if [ -e "$state/flaky" ]; then echo "[       OK ] $name (1 ms)"; else touch "$state/flaky"; echo "[  FAILED  ] $name, where GetParam() = 1 (1 ms)"; fi ;;
    Fall.*) [ -e "$state/fall" ] || { touch "$state/fall"; exit 3; }; echo "[       OK ] $name (1 ms)" ;;
  esac
done
echo "[  FAILED  ] Fail.One"   # GoogleTest's closing list names failures again
exit 1
PROGRAM
chmod +x "$work/tests.exe"
printf '# comment\nLeft.*\n' >"$work/not_under_emulation"

# Runs the runner (a copy beside the stand-in's left-out list) and compares its case lines.
check() {  # what emulated expected-status expected-lines
  local what=$1 emulated=$2 status=$3 expected=$4
  rm -rf "$work/state"; mkdir -p "$work/state"
  cp "$runner" "$work/run_process_tests.sh"
  NUMVUE_EMULATED_32BIT=$emulated NUMVUE_CASE_RESULTS="$work/cases" WINEPREFIX="$work/no-prefix" \
    bash "$work/run_process_tests.sh" "$work/tests.exe" numvue.exe >"$work/output" 2>&1
  local got=$?
  local cases; cases=$(cut -f1,2 "$work/cases" | sort)
  if [ "$cases" != "$(sort <<<"$expected")" ] || { [ "$status" = 0 ] && [ $got -ne 0 ]; } || { [ "$status" != 0 ] && [ $got -eq 0 ]; }; then
    echo "FAILED: $what (exit status $got)"; echo "expected:"; sort <<<"$expected"; echo "got:"; echo "$cases"
    cat "$work/output"; bad=1
  else
    echo "ok: $what"
  fi
}

check "under the emulator: one further run for what failed or fell" 1 1 "$(printf '%s\n' \
  "passed	Pass.One" "passed	Pass.Two" "retried	Flaky.One" "failed	Fail.One" "skipped	Skip.One" \
  "retried	Fall.One" "skipped	Pass.DISABLED_Three" "skipped	Left.One")"
check "elsewhere: no further run; the tests after a fall still run; nothing left out" 0 1 "$(printf '%s\n' \
  "passed	Pass.One" "passed	Pass.Two" "failed	Flaky.One" "failed	Fail.One" "skipped	Skip.One" \
  "failed	Fall.One" "skipped	Pass.DISABLED_Three" "passed	Left.One")"
exit $bad
