#!/usr/bin/env bash
# Contract of numvue-cli: what it reads (strictly by default, as the dialog's field with
# --lenient), what it writes (one line of ASCII per field, TXT escaped unless --raw), many values
# from standard input, and its exit status: 0, 2 with one line on stderr (and nothing on stdout)
# for a refused command line or text, 1 with one line on stderr when the output cannot be written.
# Usage: numvue_cli_test.sh COMMAND...   (the program, or a runner and the program, such as
#        scripts/wine-run build/win64/numvue-cli.exe: the Windows build gives the same bytes)
set -u
cli=("$@")
[ ${#cli[@]} -gt 0 ] || { echo "usage: $0 path/to/numvue-cli [or RUNNER path/to/numvue-cli.exe]"; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

fail() {
  echo "FAIL: $1"
  failed=$((failed + 1))
}

# A first start may make a runner (Wine) set itself up and talk about it; the tests start after.
"${cli[@]}" --version >/dev/null 2>&1 </dev/null

# run ARGS...: runs the program with standard input from $work/in (empty unless a test filled
# it), keeping stdout, stderr and the exit status.
run() {
  [ -f "$work/in" ] || : >"$work/in"
  "${cli[@]}" "$@" <"$work/in" >"$work/out" 2>"$work/err"
  status=$?
}
stdin_is() { printf -- "$1" >"$work/in"; }
ones() { printf '1%.0s' $(seq 1 "$1"); }
zeros_then_one() { printf '0%.0s' $(seq 2 "$1"); printf 1; }
stdin_empty() { : >"$work/in"; }

# expect_output NAME EXPECTED ARGS...: exit status 0, stdout exactly EXPECTED, stderr empty.
expect_output() {
  local name=$1 expected=$2
  shift 2
  printf '%s' "$expected" >"$work/expected"
  run "$@"
  if [ $status -ne 0 ]; then fail "$name: exit status $status"; cat "$work/err"; return; fi
  if ! cmp -s "$work/expected" "$work/out"; then
    fail "$name: output differs"
    diff <(od -c "$work/expected") <(od -c "$work/out") | head -20
    return
  fi
  if [ -s "$work/err" ]; then fail "$name: unexpected stderr"; cat "$work/err"; return; fi
  passed=$((passed + 1))
}

# expect_txt NAME EXPECTED_TXT ARGS...: exit status 0, six lines of printable ASCII and tabs, and
# the TXT line's text exactly EXPECTED_TXT.
expect_txt() {
  local name=$1 expected=$2
  shift 2
  run "$@"
  if [ $status -ne 0 ]; then fail "$name: exit status $status"; return; fi
  if [ "$(wc -l <"$work/out")" -ne 6 ] || LC_ALL=C grep -q '[^[:print:]	]' "$work/out"; then
    fail "$name: not six lines of ASCII"; od -c "$work/out" | head -20; return
  fi
  local txt
  txt=$(sed -n 3p "$work/out")
  if [ "$txt" != "TXT	$expected" ]; then fail "$name: TXT line is [$txt], not [TXT	$expected]"; return; fi
  passed=$((passed + 1))
}

# one_line_on_stderr: stderr holds exactly one line, ended by a line feed.
one_line_on_stderr() {
  [ "$(wc -l <"$work/err")" -eq 1 ] && [ "$(tail -c 1 "$work/err" | od -An -tx1 | tr -d ' ')" = 0a ]
}

# expect_refusal NAME ARGS...: exit status 2, one line on stderr, nothing on stdout.
expect_refusal() {
  local name=$1
  shift
  run "$@"
  if [ $status -ne 2 ]; then fail "$name: exit status $status, not 2"; return; fi
  if ! one_line_on_stderr; then fail "$name: stderr is not one line"; cat "$work/err"; return; fi
  if [ -s "$work/out" ]; then fail "$name: unexpected stdout"; return; fi
  passed=$((passed + 1))
}

# expect_reason NAME REASON ARGS...: refused, and the stderr line is "numvue-cli: REASON".
expect_reason() {
  local name=$1 reason=$2
  shift 2
  local before=$failed
  expect_refusal "$name" "$@"
  [ $failed -eq $before ] || return
  if [ "$(cat "$work/err")" != "numvue-cli: $reason" ]; then
    passed=$((passed - 1))
    fail "$name: stderr is [$(cat "$work/err")], not [numvue-cli: $reason]"
  fi
}

# The HEX line of a TEXT read with ARGS, the rest of the output unchecked.
expect_hex() {  # NAME HEX ARGS...
  local name=$1 hex=$2
  shift 2
  run "$@"
  if [ $status -ne 0 ]; then fail "$name: exit status $status"; cat "$work/err"; return; fi
  if [ "$(sed -n 1p "$work/out")" != "HEX	$hex" ]; then fail "$name: [$(sed -n 1p "$work/out")], not HEX $hex"; return; fi
  passed=$((passed + 1))
}

stdin_empty
expect_output "default hex 41424344" $'HEX\t41424344\nDEC\t1094861636\nTXT\tABCD\nRDX\t2211022011201210222\nFLT\t12.141422271728516\nBIN\t01000001 01000010 01000011 01000100\n' \
  41424344

expect_output "signed -1 from dec" $'HEX\tFFFFFFFF\nDEC\t-1\nTXT\t\\xFF\\xFF\\xFF\\xFF\nRDX\t102002022201221111210\nFLT\tNaN\nBIN\t11111111 11111111 11111111 11111111\n' \
  --from dec --signed -1

expect_output "flt 0.1" $'HEX\t3DCCCCCD\nDEC\t1036831949\nTXT\t=\\xCC\\xCC\\xCD\nRDX\t2200020222112001022\nFLT\t0.1000000014901161\nBIN\t00111101 11001100 11001100 11001101\n' \
  --from flt 0.1

expect_output "radix 9, unsplit" $'HEX\tFF\nDEC\t255\nTXT\t\\xFF\nRDX\t313\nFLT\tDenormalized Number\nBIN\t00000000000000000000000011111111\n' \
  --radix 9 --no-split ff

expect_output "signed minimum keeps its number" $'HEX\t80000000\nDEC\t-2147483648\nTXT\t\\x80   \nRDX\t5478773672\nFLT\tZero\nBIN\t10000000 00000000 00000000 00000000\n' \
  --signed --radix 9 80000000

expect_output "rdx -1 in radix 3" $'HEX\tFFFFFFFF\nDEC\t4294967295\nTXT\t\\xFF\\xFF\\xFF\\xFF\nRDX\t102002022201221111210\nFLT\tNaN\nBIN\t11111111 11111111 11111111 11111111\n' \
  --from rdx -1

expect_output "bin with spaces, text after --" $'HEX\tF0\nDEC\t240\nTXT\t\\xF0\nRDX\t22220\nFLT\tDenormalized Number\nBIN\t00000000 00000000 00000000 11110000\n' \
  --from bin -- "1111 0000"

# Bytes above 0x7F come through standard input, byte for byte on every system (a command line
# passes through the code page on Windows).
stdin_is '\xff\x80AB\n'
expect_output "txt with bytes above 0x7F" $'HEX\tFF804142\nDEC\t4286595394\nTXT\t\\xFF\\x80AB\nRDX\t102001201222121102101\nFLT\tNaN\nBIN\t11111111 10000000 01000001 01000010\n' \
  --from txt
stdin_empty

# TXT escaping: 0x20 to 0x7E as they are except the backslash; every other byte \xHH, upper case.
# Zero bytes after the first non-zero byte show as the dialog shows them, as spaces.
expect_txt "line feed"                    '<#\xD7\x0A'        3C23D70A
expect_txt "carriage return"              '\x0D'              0D
expect_txt "backslash doubled"            'A\\B'              415C42
expect_txt "DEL and 0xFF"                 '\x7F\xFF'          7FFF
expect_txt "all of them"                  '\x0D\\\x7F\xFF'    0D5C7FFF
expect_txt "printable edges kept"         '! ~'               21207E
expect_txt "trailing spaces kept"         'A   '              41000000
expect_txt "space inside and at the end"  'A B '              41204200
expect_txt "zero bytes inside as spaces"  'A B '              41004200
expect_txt "zero is an empty text"        ''                  0
expect_txt "txt input escaped back"       '\x01\\\x0A~'       --from txt $'\x01\\\\\n~'

# --raw writes TXT's bytes as they are, even a line feed, which then starts a line of its own.
expect_output "--raw keeps the bytes" $'HEX\t3C23D70A\nDEC\t1008981770\nTXT\t<#\xd7\n\nRDX\t2121022120120210012\nFLT\t0.009999999776482584\nBIN\t00111100 00100011 11010111 00001010\n' \
  --raw 3C23D70A
expect_output "--raw with a backslash" $'HEX\t415C42\nDEC\t4283458\nTXT\tA\\B\nRDX\t22001121210121\nFLT\tDenormalized Number\nBIN\t00000000 01000001 01011100 01000010\n' \
  415C42 --raw

# Strict reading: the field's reader must read every character and find a digit; the one stderr
# line names the first character not read and its position, counted from 1.
expect_reason "hex 0x10"               "HEX does not read 'x', character 2 of \"0x10\""            0x10
expect_reason "hex 0X1f"               "HEX does not read 'X', character 2 of \"0X1f\""            0X1f
expect_reason "hex ghij"               "HEX does not read 'g', character 1 of \"ghij\""            ghij
expect_reason "hex with a blank"       "HEX does not read ' ', character 1 of \" ff\""             " ff"
expect_reason "hex empty"              "HEX finds no digit in \"\""                                ""
expect_reason "hex 12345678AB"         "HEX reads at most 8 characters, not 'A', character 9 of \"12345678AB\"" 12345678AB
expect_reason "dec +5"                 "DEC does not read '+', character 1 of \"+5\""              --from dec +5
expect_reason "dec -1 unsigned"        "DEC does not read '-', character 1 of \"-1\"; negative numbers need --signed" --from dec -1
expect_reason "dec 4294967296"         "DEC holds 0 to 4294967295 without --signed, not \"4294967296\"" --from dec 4294967296
expect_reason "dec signed 2147483648"  "DEC holds -2147483648 to 2147483647 with --signed, not \"2147483648\"" --from dec --signed 2147483648
expect_reason "dec 12abc"              "DEC does not read 'a', character 3 of \"12abc\""           --from dec 12abc
expect_reason "bin 0b101"              "BIN does not read 'b', character 2 of \"0b101\""           --from bin 0b101
expect_reason "bin blanks only"        "BIN finds no digit in \"   \""                            --from bin "   "
expect_reason "rdx lone minus"         "RDX finds no digit in \"-\""                               --from rdx -- -
expect_reason "rdx digit of the radix" "RDX does not read '3', character 1 of \"3\""              --from rdx 3
expect_reason "flt 1e"                 "FLT does not read 'e', character 2 of \"1e\""              --from flt 1e
expect_reason "flt lone point"         "FLT finds no digit in \".\""                               --from flt .
expect_reason "flt e5"                 "FLT finds no digit in \"e5\""                              --from flt e5
expect_reason "flt with a blank"       "FLT does not read ' ', character 1 of \" 1\""              --from flt " 1"
expect_reason "escaped in the message" "HEX does not read '\\x0A', character 2 of \"A\\x0A\\\\\"" $'A\n\\'

# --lenient reads as the dialog's field does: the characters the field reads, up to the first
# one that does not belong; a DEC number out of range is 0. A float text the FLT field rejects
# stays refused.
expect_hex "lenient hex 0x10"          0         --lenient 0x10
expect_hex "lenient hex 12345678AB"    12345678  --lenient 12345678AB
expect_hex "lenient hex empty"         0         --lenient ""
expect_hex "lenient dec 12abc"         C         --lenient --from dec 12abc
expect_hex "lenient dec 4294967296"    0         --lenient --from dec 4294967296
expect_hex "lenient dec -1 unsigned"   0         --lenient --from dec -1
expect_hex "lenient bin 0b101"         0         --lenient --from bin 0b101
expect_hex "lenient txt ABCDE"         41424344  --lenient --from txt ABCDE
expect_hex "lenient flt lone point"    0         --lenient --from flt .
expect_reason "lenient flt 1e"         "FLT does not read 'e', character 2 of \"1e\"" --lenient --from flt 1e

# BIN and RDX numbers beyond 32 bits are refused, as DEC numbers are; --lenient wraps them as the
# dialog does. RDX holds -2147483648 to 4294967295, written in the radix.
expect_reason "bin past 32 bits"       "BIN holds 32 digits from its first 1 on, not \"1$(zeros_then_one 33 | tr 1 0)\"" --from bin "1$(zeros_then_one 33 | tr 1 0)"
expect_reason "bin 33 ones"            "BIN holds 32 digits from its first 1 on, not \"$(ones 33)\"" --from bin "$(ones 33)"
expect_reason "rdx 9 past 32 bits"     "RDX holds -5478773672 to 12068657453 in radix 9, not \"88888888888888888888888\"" --radix 9 --from rdx 88888888888888888888888
expect_reason "rdx one past the top"   "RDX holds -12112122212110202102 to 102002022201221111210 in radix 3, not \"102002022201221111211\"" --from rdx 102002022201221111211
expect_reason "rdx one below -2^31"    "RDX holds -12112122212110202102 to 102002022201221111210 in radix 3, not \"-12112122212110202110\"" --from rdx -- -12112122212110202110
while IFS='|' read -r name hex args; do
  expect_output "$name" "$hex"$'\n' --fields hex $args
done <<'FITS'
bin: 32 ones after leading zeros|FFFFFFFF|--from bin 00000000000011111111111111111111111111111111
rdx: the largest in radix 3|FFFFFFFF|--from rdx 102002022201221111210
rdx: the largest in radix 9|FFFFFFFF|--radix 9 --from rdx 12068657453
rdx: -2147483648|80000000|--from rdx -- -12112122212110202102
rdx: leading zeros|FF|--radix 9 --from rdx 000000000000000000313
lenient bin past 32 bits|0|--lenient --from bin 100000000000000000000000000000000
lenient rdx 9 past 32 bits|1BDC05F8|--lenient --radix 9 --from rdx 88888888888888888888888
lenient rdx below -2^31|7FFFFFFF|--lenient --from rdx -- -12112122212110202110
FITS

# TXT reads the escaped form that numvue-cli writes: \\ is a backslash, \xHH the byte HH (digits
# in either case), any other byte stands for itself; the empty text is 0. The field reads four
# bytes, however many characters their escapes take.
while IFS='|' read -r name hex text; do
  expect_output "txt reads $name" "$hex"$'\n' --from txt --fields hex -- "$text"
done <<'ESCAPED'
a doubled backslash|415C|A\\
four escaped bytes|FFFFFFFF|\xFF\xFF\xFF\xFF
lower-case digits|FFFFFFFF|\xff\xff\xff\xff
escapes and plain bytes mixed|3C23D70A|<#\xD7\x0A
a line feed and a backslash|A5C|\x0A\\
the empty text|0|
a backslash written as an escape|5C5C|\x5C\\
ESCAPED
expect_output "--raw reads the bytes themselves" $'415C5C\n' --raw --from txt --fields hex 'A\\'
# A backslash that begins no escape is refused among the bytes the field reads, also with
# --lenient; past them only strict reading looks.
escape_advice='; write a backslash as \\ and any byte as \xHH'
expect_reason "txt unknown escape"     "TXT does not read '\\\\', character 2 of \"A\\\\q\"$escape_advice"     --from txt 'A\q'
expect_reason "txt lone backslash"     "TXT does not read '\\\\', character 2 of \"A\\\\\"$escape_advice"       --from txt 'A\'
expect_reason "txt one digit"          "TXT does not read '\\\\', character 1 of \"\\\\x4\"$escape_advice"      --from txt '\x4'
expect_reason "txt not a digit"        "TXT does not read '\\\\', character 1 of \"\\\\xG0\"$escape_advice"     --from txt '\xG0'
expect_reason "txt upper-case X"       "TXT does not read '\\\\', character 1 of \"\\\\X41\"$escape_advice"     --from txt '\X41'
expect_reason "lenient txt bad escape" "TXT does not read '\\\\', character 4 of \"ABC\\\\q\"$escape_advice"    --lenient --from txt 'ABC\q'
expect_reason "txt bad escape past 4"  "TXT reads at most 4 characters, not '\\\\', character 5 of \"ABCD\\\\q\"" --from txt 'ABCD\q'
expect_hex "lenient txt bad escape past 4" 41424344                                                             --lenient --from txt 'ABCD\q'
expect_reason "txt fifth escaped byte" "TXT reads at most 4 characters, not 'E', character 17 of \"\\\\x41\\\\x42\\\\x43\\\\x44\\\\x45\"" --from txt '\x41\x42\x43\x44\x45'
expect_reason "txt escaped zero byte"  "TXT does not read '\\x00', character 2 of \"A\\\\x00B\""                --from txt 'A\x00B'

# What numvue-cli writes, it reads back: each field's text through its own reader, in one batch
# per field, for values whose TXT holds every kind of byte. FLT's numbers come back, its words
# (for -0, denormal numbers, infinities and NaNs) cannot and are left out here.
printf '%s\n' 0 1 5C 415C A A0A0A0A D 20 7F 80 FF 5C5C5C5C 3C23D70A FFFFFFFF 7FFFFFFF 81828384 12345678 >"$work/values"
printf '%s\n' 0 3F800000 3DCCCCCD 40490FDB 7F7FFFFF FF7FFFFF 800000 BF800001 5C5C5C5C >"$work/floats"
round_trip() {  # FIELD VALUES OPTIONS...
  local field=$1 values=$2
  shift 2
  "${cli[@]}" --fields "$field" "$@" <"$values" >"$work/texts" 2>"$work/err"
  "${cli[@]}" --from "$field" --fields hex "$@" <"$work/texts" >"$work/back" 2>>"$work/err"
  if cmp -s "$values" "$work/back" && [ ! -s "$work/err" ]; then passed=$((passed + 1)); else
    fail "round trip through $field $*"; paste "$values" "$work/texts" "$work/back" | head -20; cat "$work/err"; fi
}
for field in hex dec txt rdx bin; do round_trip $field "$work/values"; done
round_trip dec "$work/values" --signed
round_trip rdx "$work/values" --radix 7
round_trip bin "$work/values" --no-split
round_trip flt "$work/floats"
# With --raw, TXT's bytes themselves come back, as long as no line feed or carriage return is
# among them.
printf '%s\n' 1 415C 7F80FF01 FFFFFFFF 20 5C5C5C5C 9090909 >"$work/raw"
round_trip txt "$work/raw" --raw
# A zero byte inside TXT is shown as a space, and comes back as one: the one value that TXT
# does not give back.
stdin_is '41004200\n'
expect_output "a zero byte inside is shown as a space" $'A B \n' --fields txt
cp "$work/out" "$work/in"
expect_output "... and read back as one" $'41204220\n' --from txt --fields hex
stdin_empty

# A text as long as the field's change handler reads is read; one character more is refused, with
# the limit named on stderr.
long_float() { printf '1.'; printf '0%.0s' $(seq 3 "$1"); }
expect_limit() {  # NAME LIMIT LONGEST_ACCEPTED TOO_LONG ARGS...
  local name=$1 limit=$2 longest=$3 too_long=$4
  shift 4
  if [ ${#longest} -ne "$limit" ] || [ ${#too_long} -ne $((limit + 1)) ]; then
    fail "$name: the test's own texts have the wrong lengths"; return
  fi
  run "$@" -- "$longest"
  if [ $status -eq 0 ]; then passed=$((passed + 1)); else fail "$name: $limit characters refused"; fi
  expect_refusal "$name: $((limit + 1)) characters" "$@" -- "$too_long"
  if grep -q "at most $limit characters" "$work/err"; then passed=$((passed + 1)); else fail "$name: stderr does not name $limit"; cat "$work/err"; fi
}
expect_limit "hex"          8  12345678                         123456789
expect_limit "dec"          31 "$(zeros_then_one 31)"          "$(zeros_then_one 32)"            --from dec
expect_limit "dec signed"   31 "-$(zeros_then_one 30)"         "-$(zeros_then_one 31)"           --from dec --signed
expect_limit "txt"          4  ABCD                             ABCDE                             --from txt
expect_limit "bin"          44 "$(zeros_then_one 44)"          "$(zeros_then_one 45)"            --from bin
expect_limit "rdx"          23 "$(zeros_then_one 23)"          "$(zeros_then_one 24)"            --from rdx
expect_limit "flt"          44 "$(long_float 44)"               "$(long_float 45)"                --from flt

# Options: field names in any case, the "=" forms, one field alone, fields in the order asked.
expect_output "--from in upper case"   $'FF\n'                     --from DEC --fields hex 255
expect_output "--from=field"           $'FF\n'                     --from=Bin --fields=HEX 11111111
expect_output "--radix=N"              $'RDX\t313\nHEX\tFF\n'      --radix=9 --fields rdx,hex ff
expect_output "one field, just text"   $'12.141422271728516\n'     --fields flt 41424344
expect_output "-- then a minus text"   $'4294967295\n'             --from rdx --fields dec -- -1
# Every field by its exact name, for reading and for printing: the text 1 read by the field and
# shown by the same field.
while IFS='|' read -r name shown; do
  expect_output "field named $name" "$shown"$'\n' --from "$name" --fields "$name" 1
done <<'NAMES'
hex|1
dec|1
txt|1
rdx|1
flt|1
bin|00000000 00000000 00000000 00000001
NAMES
# A name is a field's name only when it is the whole name: longer or shorter ones are refused.
for args in "--fields hexx" "--from decimal" "--from he" "--fields hex,bins" "--from=txt2" "--fields=flt,r"; do
  expect_refusal "not quite a field's name: $args" $args 1
done
# The radix from the smallest to the largest; each writes the value 255 in its own digits.
expect_output "radix 3, the smallest"  $'100110\n'                --radix 3 --fields rdx ff
expect_output "radix 6"                $'1103\n'                  --radix=6 --fields rdx ff
expect_output "radix 9, the largest"   $'313\n'                   --radix 9 --fields rdx ff
expect_refusal "unknown option"        --bogus 1
expect_refusal "radix 2"               --radix 2 1
expect_refusal "radix 10"              --radix=10 1
expect_refusal "radix without number"  1 --radix
expect_refusal "unknown field"         --from oct 1
expect_refusal "--from without field"  --from
expect_refusal "unknown field in list" --fields hex,oct 1
expect_refusal "field named twice"     --fields hex,HEX 1
expect_refusal "empty name in list"    --fields hex, 1
expect_refusal "two texts"             1 2

run -h
if [ $status -eq 0 ] && grep -q '^Usage: numvue-cli' "$work/out" && [ ! -s "$work/err" ]; then passed=$((passed + 1)); else fail "-h: usage"; fi
run --help
if [ $status -eq 0 ] && grep -q '^Usage: numvue-cli' "$work/out" && [ ! -s "$work/err" ]; then passed=$((passed + 1)); else fail "--help: usage"; fi
# The help names the answer to a refused line, the closed pipe's status, and what does not read
# back with the way to get the bits instead.
missing=""
for promise in '"(refused)"' 'with null' '^error; 141 when the reader' 'FLT.s words' '--fields hex' 'zero byte after its first byte'; do
  grep -q -- "$promise" "$work/out" || missing+=" [$promise]"
done
if [ -z "$missing" ]; then passed=$((passed + 1)); else fail "--help does not say$missing"; fi
# The version is the program's, the one project(VERSION) gives numvue.exe and its About box.
version=$(sed -nE 's/^project\(numvue VERSION ([0-9.]+).*/\1/p' "$here/../../CMakeLists.txt")
run --version
if [ $status -eq 0 ] && [ -n "$version" ] && grep -qE "^numvue-cli $version \([0-9]{2}\.[0-9]{2}\.[0-9]{4}\)$" "$work/out" && [ ! -s "$work/err" ]; then
  passed=$((passed + 1))
else
  fail "--version: [$(cat "$work/out")], not numvue-cli $version (date)"
fi

# Many values: one text per line of standard input, with no TEXT or with TEXT "-". Every line is
# answered in its place; a bad line with the line "(refused)", and it is named on stderr with its
# number; the exit status is then 2.
stdin_is 'ff\n0x10\n1\r\n\nzz\n7'
run --fields hex,dec
if [ $status -eq 2 ] && [ "$(cat "$work/out")" = $'HEX\tFF\nDEC\t255\n(refused)\nHEX\t1\nDEC\t1\n(refused)\n(refused)\nHEX\t7\nDEC\t7' ] &&
   [ "$(cat "$work/err")" = $'numvue-cli: line 2: HEX does not read \'x\', character 2 of "0x10"\nnumvue-cli: line 4: HEX finds no digit in ""\nnumvue-cli: line 5: HEX does not read \'z\', character 1 of "zz"' ]; then
  passed=$((passed + 1))
else
  fail "batch with bad lines: status $status"; cat "$work/out" "$work/err"
fi
stdin_is '41424344\n80000000\n'
expect_output "batch, TEXT -" $'ABCD\n\\x80   \n' --fields txt -
stdin_is '-1\n0\n'
expect_output "batch, every line good" $'4294967295\n0\n' --from rdx --fields dec
stdin_empty
expect_output "batch, no input" '' --fields hex

# expect_answers NAME STATUS EXPECTED ARGS...: the exit status and stdout exactly EXPECTED, one
# stderr line for each refused line.
expect_answers() {
  local name=$1 expected_status=$2 expected=$3
  shift 3
  printf '%s' "$expected" >"$work/expected"
  run "$@"
  local refused
  refused=$(grep -cE '^\(refused\)$|^null$' "$work/out")
  if [ $status -ne "$expected_status" ] || ! cmp -s "$work/expected" "$work/out" || [ "$(wc -l <"$work/err")" -ne "$refused" ]; then
    fail "$name: status $status"; diff "$work/expected" "$work/out" | head -10; cat "$work/err"; return
  fi
  passed=$((passed + 1))
}
# One line per value for several fields: --format tsv, the texts separated by tabs, and
# --format jsonl, a JSON object with the fields' names as keys and their texts as strings (TXT in
# its escaped form, JSON-escaped in turn). A refused line is answered with "(refused)", or null in
# JSON, in its place.
stdin_is 'ff\nzz\n'
expect_answers "tsv, every field" 2 $'FF\t255\t\\xFF\t100110\tDenormalized Number\t00000000 00000000 00000000 11111111\n(refused)\n' --format tsv
stdin_is '22\n5C\n\n'
expect_answers "tsv, two fields" 2 $'22\t"\n5C\t\\\\\n(refused)\n' --format tsv --fields hex,txt
stdin_is '22\n5C\nzz\n7F800000\n'
expect_answers "jsonl, quote and backslash escaped" 2 $'{"TXT":"\\"","HEX":"22"}\n{"TXT":"\\\\\\\\","HEX":"5C"}\nnull\n{"TXT":"\\\\x7F\\\\x80  ","HEX":"7F800000"}\n' --format jsonl --fields txt,hex
stdin_empty
expect_answers "jsonl, every field" 0 $'{"HEX":"3F800000","DEC":"1065353216","TXT":"?\\\\x80  ","RDX":"2202020122112212112","FLT":"1","BIN":"00111111 10000000 00000000 00000000"}\n' --format=JSONL 3F800000
# The empty line is TXT's text of 0: answered, not refused.
stdin_is '\nA\n'
expect_answers "txt: an empty line is 0" 0 $'0\n41\n' --from txt --fields hex --format tsv
# Many lines, every third refused: as many answers as lines, each in its line's place.
seq 1 300 | awk 'NR % 3 == 0 { print "x" NR; next } { print }' >"$work/in"
expected=$(seq 1 300 | awk 'NR % 3 == 0 { print "(refused)"; next } { print }')
expect_answers "every line answered in its place" 2 "$expected"$'\n' --from dec --fields dec
# --raw TXT may hold tabs, line feeds and bytes JSON cannot carry: not in these layouts. Reading
# TXT's bytes with --raw is still fine when TXT is not printed.
expect_refusal "--raw with tsv and TXT" --raw --format tsv 41
expect_refusal "--raw with jsonl and TXT" --raw --format jsonl --fields hex,txt 41
stdin_is 'A\\\n'
expect_answers "--raw reading into jsonl" 0 $'{"HEX":"415C"}\n' --raw --format jsonl --from txt --fields hex
stdin_empty
expect_refusal "unknown format"        --format xml 1
expect_refusal "--format without one"  1 --format
# Each answer goes out before the program waits for the next line, so that another program can
# talk to it line by line.
# Bash forgets a coprocess's pid and descriptors as soon as it has reaped it, which can happen
# the moment its input is closed: they are kept here.
coproc CONVERSATION { "${cli[@]}" --fields dec 2>/dev/null; }
conversation_pid=$CONVERSATION_PID to_cli=${CONVERSATION[1]} from_cli=${CONVERSATION[0]}
answers=""
for text in ff 10; do
  echo "$text" >&"$to_cli"
  answer=""
  read -t 20 -r answer <&"$from_cli"
  answers+="${answer%$'\r'} "
done
exec {to_cli}>&- 2>/dev/null
wait "$conversation_pid" 2>/dev/null
if [ "$answers" = "255 16 " ]; then passed=$((passed + 1)); else fail "line by line: answers [$answers], not [255 16 ]"; fi
# A zero byte inside a line, and a line far longer than any buffer, are refused like any other
# unread character; the next line is still answered.
printf 'A\0B\n%s\n0\n' "$(head -c 200000 /dev/zero | tr '\0' 1)" >"$work/in"
run --from txt --fields hex
if [ $status -eq 2 ] && [ "$(cat "$work/out")" = $'(refused)\n(refused)\n30' ] && [ "$(wc -l <"$work/err")" -eq 2 ] &&
   grep -q "^numvue-cli: line 1: TXT does not read '\\\\x00', character 2 of " "$work/err" &&
   grep -q "^numvue-cli: line 2: TXT reads at most 4 characters, not '1', character 5 of \"$(ones 40)\"...$" "$work/err"; then
  passed=$((passed + 1))
else
  fail "batch with a zero byte and a long line: status $status"; cat "$work/out" "$work/err" | head -c 600
fi
stdin_empty

# Output errors: a full disk ends the program with status 1 and one line on stderr, for a single
# value, for --help and for many values.
if [ -w /dev/full ]; then
  for args in "ff" "--help" "-"; do
    printf 'ff\n1\n' >"$work/in"
    "${cli[@]}" $args <"$work/in" >/dev/full 2>"$work/err"
    status=$?
    if [ $status -eq 1 ] && one_line_on_stderr && grep -q '^numvue-cli: cannot write the output' "$work/err"; then
      passed=$((passed + 1))
    else
      fail "full disk, $args: status $status"; cat "$work/err"
    fi
  done
fi
# A pipe closed by its reader ends the program quietly, as it ends Unix tools, with the status a
# shell shows for them: 141 (128 + SIGPIPE), the same on Windows. The reader ends after a byte or
# after a line (under Wine the two meet the program's write at different moments).
seq 1 200000 >"$work/in"
for reader in "head -c 1" "head -1"; do
  { "${cli[@]}" --from dec <"$work/in" 2>"$work/err"; echo $? >"$work/status"; } | $reader >/dev/null
  status=$(cat "$work/status")
  if [ "$status" -eq 141 ] && [ ! -s "$work/err" ]; then
    passed=$((passed + 1))
  else
    fail "closed pipe, $reader: status $status, not 141 with nothing on stderr"; cat "$work/err"
  fi
done
stdin_empty

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
