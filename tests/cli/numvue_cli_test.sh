#!/usr/bin/env bash
# Contract of numvue-cli: the six output lines byte for byte (one line of ASCII per field, TXT
# escaped unless --raw), and exit status 2 with exactly one line on stderr (and nothing on stdout)
# for every command line it refuses, texts longer than the field reads included.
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

# expect_txt NAME EXPECTED_TXT ARGS...: exit status 0, six lines of printable ASCII and tabs, and
# the TXT line's text exactly EXPECTED_TXT.
expect_txt() {
  local name=$1 expected=$2
  shift 2
  "$cli" "$@" >"$work/out" 2>"$work/err"
  local status=$?
  if [ $status -ne 0 ]; then fail "$name: exit status $status"; return; fi
  if [ "$(wc -l <"$work/out")" -ne 6 ] || LC_ALL=C grep -q '[^[:print:]	]' "$work/out"; then
    fail "$name: not six lines of ASCII"; od -c "$work/out" | head -20; return
  fi
  local txt
  txt=$(sed -n 3p "$work/out")
  if [ "$txt" != "TXT	$expected" ]; then fail "$name: TXT line is [$txt], not [TXT	$expected]"; return; fi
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

expect_output "signed -1 from dec" $'HEX\tFFFFFFFF\nDEC\t-1\nTXT\t\\xFF\\xFF\\xFF\\xFF\nRDX\t102002022201221111210\nFLT\tNaN\nBIN\t11111111 11111111 11111111 11111111\n' \
  --from dec --signed -1

expect_output "unsigned dec refuses a minus and reads 0" $'HEX\t0\nDEC\t0\nTXT\t\nRDX\t0\nFLT\t0\nBIN\t00000000 00000000 00000000 00000000\n' \
  --from dec -1

expect_output "flt 0.1" $'HEX\t3DCCCCCD\nDEC\t1036831949\nTXT\t=\\xCC\\xCC\\xCD\nRDX\t2200020222112001022\nFLT\t0.1000000014901161\nBIN\t00111101 11001100 11001100 11001101\n' \
  --from flt 0.1

expect_output "txt with bytes above 0x7F" $'HEX\tFF804142\nDEC\t4286595394\nTXT\t\\xFF\\x80AB\nRDX\t102001201222121102101\nFLT\tNaN\nBIN\t11111111 10000000 01000001 01000010\n' \
  --from txt $'\xff\x80AB'

expect_output "radix 9, unsplit" $'HEX\tFF\nDEC\t255\nTXT\t\\xFF\nRDX\t313\nFLT\tDenormalized Number\nBIN\t00000000000000000000000011111111\n' \
  --radix 9 --no-split ff

expect_output "signed minimum keeps its number" $'HEX\t80000000\nDEC\t-2147483648\nTXT\t\\x80   \nRDX\t5478773672\nFLT\tZero\nBIN\t10000000 00000000 00000000 00000000\n' \
  --signed --radix 9 80000000

expect_output "rdx -1 in radix 3" $'HEX\tFFFFFFFF\nDEC\t4294967295\nTXT\t\\xFF\\xFF\\xFF\\xFF\nRDX\t102002022201221111210\nFLT\tNaN\nBIN\t11111111 11111111 11111111 11111111\n' \
  --from rdx -1

expect_output "bin with spaces, text after --" $'HEX\tF0\nDEC\t240\nTXT\t\\xF0\nRDX\t22220\nFLT\tDenormalized Number\nBIN\t00000000 00000000 00000000 11110000\n' \
  --from bin -- "1111 0000"

# TXT escaping: 0x20 to 0x7E as they are except the backslash; every other byte \xHH, upper case.
expect_txt "line feed"                    '<#\xD7\x0A'        3C23D70A
expect_txt "carriage return"              '\x0D'              0D
expect_txt "backslash doubled"            'A\\B'              415C42
expect_txt "DEL and 0xFF"                 '\x7F\xFF'          7FFF
expect_txt "all of them"                  '\x0D\\\x7F\xFF'    0D5C7FFF
expect_txt "printable edges kept"         '! ~'               21207E
expect_txt "trailing spaces kept"         'A   '              41000000
expect_txt "space inside and at the end"  'A B '              41204200
expect_txt "zero is an empty text"        ''                  0
expect_txt "txt input escaped back"       '\x01\\\x0A~'       --from txt $'\x01\\\n~'

# --raw writes TXT's bytes as they are, even a line feed.
expect_output "--raw keeps the bytes" $'HEX\t3C23D70A\nDEC\t1008981770\nTXT\t<#\xd7\n\nRDX\t2121022120120210012\nFLT\t0.009999999776482584\nBIN\t00111100 00100011 11010111 00001010\n' \
  --raw 3C23D70A
expect_output "--raw with a backslash" $'HEX\t415C42\nDEC\t4283458\nTXT\tA\\B\nRDX\t22001121210121\nFLT\tDenormalized Number\nBIN\t00000000 01000001 01011100 01000010\n' \
  415C42 --raw

# A text as long as the field's change handler reads is read; one character more is refused, with
# the limit named on stderr.
ones() { printf '1%.0s' $(seq 1 "$1"); }
zeros_then_one() { printf '0%.0s' $(seq 2 "$1"); printf 1; }
long_float() { printf '1.'; printf '0%.0s' $(seq 3 "$1"); }
expect_limit() {  # NAME LIMIT LONGEST_ACCEPTED TOO_LONG ARGS...
  local name=$1 limit=$2 longest=$3 too_long=$4
  shift 4
  if [ ${#longest} -ne "$limit" ] || [ ${#too_long} -ne $((limit + 1)) ]; then
    fail "$name: the test's own texts have the wrong lengths"; return
  fi
  if "$cli" "$@" -- "$longest" >/dev/null 2>&1; then passed=$((passed + 1)); else fail "$name: $limit characters refused"; fi
  expect_refusal "$name: $((limit + 1)) characters" "$@" -- "$too_long"
  if grep -q "at most $limit characters" "$work/err"; then passed=$((passed + 1)); else fail "$name: stderr does not name $limit"; cat "$work/err"; fi
}
expect_limit "hex"          8  12345678                         123456789
expect_limit "dec"          31 "$(zeros_then_one 31)"          "$(zeros_then_one 32)"            --from dec
expect_limit "dec signed"   31 "-$(zeros_then_one 30)"         "-$(zeros_then_one 31)"           --from dec --signed
expect_limit "txt"          4  ABCD                             ABCDE                             --from txt
expect_limit "bin"          44 "$(ones 44)"                     "$(ones 45)"                      --from bin
expect_limit "rdx"          23 "$(ones 23)"                     "$(ones 24)"                      --from rdx
expect_limit "flt"          44 "$(long_float 44)"               "$(long_float 45)"                --from flt

# The dialog's HEX field never reads a ninth digit: 12345678AB is refused, not read as 345678AB.
expect_refusal "hex 12345678AB" 12345678AB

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
