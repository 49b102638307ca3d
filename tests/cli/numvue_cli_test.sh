#!/usr/bin/env bash
# Contract of numvue-cli: the six output lines byte for byte, and exit status 2 with exactly one
# line on stderr (and nothing on stdout) for every command line it refuses.
# Usage: numvue_cli_test.sh PATH_TO_NUMVUE_CLI
set -u
cli=${1:?usage: $0 path/to/numvue-cli}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

fail() {
  echo "FAIL: $1"
  failed=$((failed + 1))
}

# expect_output NAME EXPECTED ARGS...: exit status 0, stdout exactly EXPECTED, stderr empty.
expect_output() {
  local name=$1 expected=$2
  shift 2
  printf '%s' "$expected" >"$work/expected"
  "$cli" "$@" >"$work/out" 2>"$work/err"
  local status=$?
  if [ $status -ne 0 ]; then fail "$name: exit status $status"; return; fi
  if ! cmp -s "$work/expected" "$work/out"; then
    fail "$name: output differs"
    diff <(od -c "$work/expected") <(od -c "$work/out") | head -20
    return
  fi
  if [ -s "$work/err" ]; then fail "$name: unexpected stderr"; return; fi
  passed=$((passed + 1))
}

# expect_refusal NAME ARGS...: exit status 2, one line on stderr, nothing on stdout.
expect_refusal() {
  local name=$1
  shift
  "$cli" "$@" >"$work/out" 2>"$work/err"
  local status=$?
  local lines
  lines=$(wc -l <"$work/err")
  if [ $status -ne 2 ]; then fail "$name: exit status $status, not 2"; return; fi
  if [ "$lines" -ne 1 ] || [ "$(tail -c 1 "$work/err" | od -An -c | tr -d ' ')" != '\n' ]; then
    fail "$name: stderr holds $lines lines"; cat "$work/err"; return
  fi
  if [ -s "$work/out" ]; then fail "$name: unexpected stdout"; return; fi
  passed=$((passed + 1))
}

expect_output "default hex 41424344" $'HEX\t41424344\nDEC\t1094861636\nTXT\tABCD\nRDX\t2211022011201210222\nFLT\t12.141422271728516\nBIN\t01000001 01000010 01000011 01000100\n' \
  41424344

expect_output "signed -1 from dec" $'HEX\tFFFFFFFF\nDEC\t-1\nTXT\t\xff\xff\xff\xff\nRDX\t102002022201221111210\nFLT\tNaN\nBIN\t11111111 11111111 11111111 11111111\n' \
  --from dec --signed -1

expect_output "unsigned dec refuses a minus and reads 0" $'HEX\t0\nDEC\t0\nTXT\t\nRDX\t0\nFLT\t0\nBIN\t00000000 00000000 00000000 00000000\n' \
  --from dec -1

expect_output "flt 0.1" $'HEX\t3DCCCCCD\nDEC\t1036831949\nTXT\t=\xcc\xcc\xcd\nRDX\t2200020222112001022\nFLT\t0.1000000014901161\nBIN\t00111101 11001100 11001100 11001101\n' \
  --from flt 0.1

expect_output "txt with bytes above 0x7F" $'HEX\tFF804142\nDEC\t4286595394\nTXT\t\xff\x80AB\nRDX\t102001201222121102101\nFLT\tNaN\nBIN\t11111111 10000000 01000001 01000010\n' \
  --from txt $'\xff\x80ABCD'

expect_output "radix 9, unsplit" $'HEX\tFF\nDEC\t255\nTXT\t\xff\nRDX\t313\nFLT\tDenormalized Number\nBIN\t00000000000000000000000011111111\n' \
  --radix 9 --no-split ff

expect_output "signed minimum keeps its number" $'HEX\t80000000\nDEC\t-2147483648\nTXT\t\x80   \nRDX\t5478773672\nFLT\tZero\nBIN\t10000000 00000000 00000000 00000000\n' \
  --signed --radix 9 80000000

expect_output "rdx -1 in radix 3" $'HEX\tFFFFFFFF\nDEC\t4294967295\nTXT\t\xff\xff\xff\xff\nRDX\t102002022201221111210\nFLT\tNaN\nBIN\t11111111 11111111 11111111 11111111\n' \
  --from rdx -1

expect_output "bin with spaces, text after --" $'HEX\tF0\nDEC\t240\nTXT\t\xf0\nRDX\t22220\nFLT\tDenormalized Number\nBIN\t00000000 00000000 00000000 11110000\n' \
  --from bin -- "1111 0000"

expect_refusal "unknown option" --bogus 1
expect_refusal "radix 2" --radix 2 1
expect_refusal "radix 10" --radix 10 1
expect_refusal "radix without number" 1 --radix
expect_refusal "unknown field" --from oct 1
expect_refusal "missing TEXT" --from hex
expect_refusal "nothing at all"
expect_refusal "two texts" 1 2
expect_refusal "rejected float text" --from flt 1e
expect_refusal "float text with a blank" --from flt " 1"

if "$cli" --help >"$work/out" 2>"$work/err" && grep -q '^Usage: numvue-cli' "$work/out" && [ ! -s "$work/err" ]; then
  passed=$((passed + 1))
else
  fail "--help: usage on stdout with exit status 0"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
