#!/usr/bin/env bash
# numvue-cli.exe gives the very bytes of the native numvue-cli, for a table of values read by
# every field, in every option: the same codecs (the float digits above all) and the same output
# on both systems. One batch per option set, so that it costs a few starts under Wine.
# Usage: same_as_native.sh NATIVE_CLI RUNNER... WINDOWS_CLI   (exit status 77: no native build)
set -u
native=$1
shift
windows=("$@")
[ -x "$native" ] || { echo "SKIP: no native numvue-cli at $native (build the native tree first)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The values: the edges of every field, every single bit and its complement, every byte value in
# the lowest and highest byte, and a fixed pseudo-random spread.
{
  printf '%s\n' 0 1 7FFFFFFF 80000000 80000001 FFFFFFFE FFFFFFFF 3F800000 40490FDB 3DCCCCCD 7F7FFFFF 00800000 7F800000 FF800000 7FC00000
  for bit in $(seq 0 31); do printf '%X\n%X\n' $((1 << bit)) $((~(1 << bit) & 0xFFFFFFFF)); done
  for byte in $(seq 0 255); do printf '%X\n%X\n' "$byte" $((byte << 24)); done
  state=2545F491
  state=$((16#$state))
  for _ in $(seq 1 3000); do
    state=$(((state ^ (state << 13)) & 0xFFFFFFFF)); state=$((state ^ (state >> 17))); state=$(((state ^ (state << 5)) & 0xFFFFFFFF))
    printf '%X\n' "$state"
  done
} >"$work/hex"
count=$(wc -l <"$work/hex")

failed=0
compare() {  # NAME INPUT ARGS...
  local name=$1 input=$2
  shift 2
  "$native" "$@" <"$input" >"$work/native.out" 2>"$work/native.err"
  local native_status=$?
  "${windows[@]}" "$@" <"$input" >"$work/windows.out" 2>"$work/windows.err"
  local windows_status=$?
  if [ $native_status -ne $windows_status ] || ! cmp -s "$work/native.out" "$work/windows.out" ||
     ! cmp -s "$work/native.err" "$work/windows.err"; then
    echo "FAIL: $name: the outputs differ (exit status $native_status natively, $windows_status on Windows)"
    diff "$work/native.out" "$work/windows.out" | head -10
    diff "$work/native.err" "$work/windows.err" | head -10
    failed=1
  else
    echo "same: $name ($(wc -l <"$work/native.out") lines, exit status $native_status)"
  fi
}

compare "$count values, six fields" "$work/hex"
compare "$count values, signed, unsplit, radix 7" "$work/hex" --signed --no-split --radix 7
compare "$count values, TXT as bytes" "$work/hex" --raw --fields txt
compare "$count values, one JSON object each" "$work/hex" --format jsonl --signed
# Every field's own text read back by its reader: the texts come from the native program. TXT is
# read both ways: its escaped form, and its bytes with --raw.
for field in dec txt bin flt rdx; do
  "$native" --fields "$field" --radix 5 <"$work/hex" >"$work/$field" 2>/dev/null
  compare "$count values read by $field" "$work/$field" --from "$field" --radix 5 --fields hex
done
"$native" --fields txt --raw <"$work/hex" >"$work/txt-raw" 2>/dev/null
compare "$count values read by txt as bytes" "$work/txt-raw" --from txt --raw --fields hex --format tsv
exit $failed
