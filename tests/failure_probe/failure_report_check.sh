#!/usr/bin/env bash
# A GoogleTest program of the Windows builds reports a failed and a skipped check by name and runs
# on to its end: under the 32-bit emulator the first of them once ended the whole program (see
# tests/helpers/quiet_debug_output.cpp), taking every later test of the run with it.
# Reports its one case to NUMVUE_CASE_RESULTS, as scripts/test-tree reads it: the probe's own
# failures are the point, not failures of the tree.
# Usage: failure_report_check.sh PROBE [RUNNER...]
set -u
probe=$1; shift
case_name="FailureReport.AFailedAndASkippedCheckAreReportedAndTheRunGoesOn"
results=${NUMVUE_CASE_RESULTS:-/dev/null}

# The probe's report must not take the place of this check's, nor its early-end file.
output=$(env -u GTEST_OUTPUT -u TEST_PREMATURE_EXIT_FILE -u GTEST_FILTER "$@" "$probe" 2>&1)
status=$?
printf '%s\n' "$output"

problems=()
[ "$status" = 1 ] || problems+=("the probe ended with status $status, not 1")
for line in '[  FAILED  ] FailureProbe.FailsOnPurpose (' '[  SKIPPED ] FailureProbe.SkipsOnPurpose (' \
            '[       OK ] FailureProbe.RunsAfterThem (' '[  PASSED  ] 1 test.' \
            '[  SKIPPED ] 1 test, listed below:' '[  FAILED  ] 1 test, listed below:'; do
  grep -qF -- "$line" <<<"$output" || problems+=("no line \"$line\"")
done

if [ ${#problems[@]} -eq 0 ]; then
  echo "the failure and the skip were reported and the run went on to its end"
  printf 'passed\t%s\t\n' "$case_name" >>"$results"
  exit 0
fi
for problem in "${problems[@]}"; do echo "FAIL: $problem"; done
printf 'failed\t%s\t%s\n' "$case_name" "${problems[0]}" >>"$results"
exit 1
