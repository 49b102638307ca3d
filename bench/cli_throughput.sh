#!/usr/bin/env bash
# numvue-cli's throughput in one run: values per second when one process reads them all from
# standard input, against one process per value, both with their output to /dev/null. Prints the
# load of the machine beside the figures (it is shared; take the figures of a quiet moment).
# Usage: bench/cli_throughput.sh [CLI] [VALUES] [PROCESSES]
#        (default build/native/numvue-cli, 2000000 values, 2000 processes)
set -euo pipefail
cli=${1:-build/native/numvue-cli} values=${2:-2000000} processes=${3:-2000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same pseudo-random values every run (a 32-bit linear congruential sequence, exact in awk's
# doubles), as HEX texts.
awk -v n="$values" 'BEGIN { s = 1; for (i = 0; i < n; i++) { s = (s * 69069 + 1) % 4294967296; printf "%X\n", s } }' >"$work/values"
head -n "$processes" "$work/values" >"$work/few"

now() { date +%s.%N; }
rate() { awk -v n="$1" -v a="$2" -v b="$3" 'BEGIN { printf "%.0f", n / (b - a) }'; }

echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
start=$(now)
"$cli" <"$work/values" >/dev/null
batch=$(rate "$values" "$start" "$(now)")
echo "one process, $values values from standard input: $batch values/s"
start=$(now)
while read -r value; do "$cli" "$value" >/dev/null; done <"$work/few"
single=$(rate "$processes" "$start" "$(now)")
echo "one process per value, $processes values: $single values/s"
echo "batch / one per value: $(awk -v a="$batch" -v b="$single" 'BEGIN { printf "%.0f", a / b }')"
