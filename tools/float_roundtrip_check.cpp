// float_roundtrip_check: textToFloat(floatToText(bits)) == bits over the zero and normal binary32
// patterns, all of them or a deterministic sample.
//
//   float_roundtrip_check --all         every one of the 4,261,412,866 patterns, on every core
//   float_roundtrip_check --sample N    every exponent and sign, N fractions each (CTest: N = 64)
//
// Negative zero (0x80000000) is counted among the zeros, but its text is "0", which reads back as
// positive zero: that is its expected result. (The FLT field names it "Zero" and never asks
// floatToText for it.) Exit status: 0 when every pattern comes back, 1 on any failure, 2 on a
// usage error.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/float_pattern_sweep.h"
#include "tools/float_sample_patterns.h"
#include "value/float_class.h"
#include "value/float_text.h"

namespace {

uint32_t expectedRoundTrip(uint32_t bits) { return bits == NEGATIVE_ZERO ? 0u : bits; }

// Checks one pattern; returns true when it comes back.
inline bool roundTrips(uint32_t bits) {
  char text[FLOAT_TEXT_SIZE];
  floatToText(bits, text);
  uint32_t back;
  return textToFloat(text, &back) && back == expectedRoundTrip(bits);
}

void reportFailures(PatternFailures& failures) {
  for (uint32_t bits : failures.first) {
    char text[FLOAT_TEXT_SIZE];
    floatToText(bits, text);
    uint32_t back = 0;
    const bool accepted = textToFloat(text, &back);
    if (accepted)
      std::printf("  FAIL 0x%08X -> \"%s\" -> 0x%08X\n", bits, text, back);
    else
      std::printf("  FAIL 0x%08X -> \"%s\" -> rejected\n", bits, text);
  }
  const uint64_t count = failures.count.load();
  if (count > failures.first.size())
    std::printf("  ... and %llu more\n", static_cast<unsigned long long>(count - failures.first.size()));
}

int finish(uint64_t checked, PatternFailures& failures, std::chrono::steady_clock::time_point start) {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("checked %llu patterns, %llu failures, %.1f s\n", static_cast<unsigned long long>(checked),
              static_cast<unsigned long long>(failures.count.load()), seconds);
  reportFailures(failures);
  return failures.count == 0 ? 0 : 1;
}

// Every zero and normal pattern, on every core.
int checkAll() {
  const auto start = std::chrono::steady_clock::now();
  PatternFailures failures;
  std::printf("checking all 4261412866 zero and normal patterns: ");
  const uint64_t checked = sweepMagnitudes(0, LARGEST_FINITE_MAGNITUDE, failures, roundTrips);
  return finish(checked, failures, start);
}

// A deterministic sample: the two zeros, and for every exponent field 1 .. 254 and both signs,
// N fractions: the extremes first, then a fixed pseudo-random spread.
int checkSample(unsigned perExponent) {
  const auto start = std::chrono::steady_clock::now();
  PatternFailures failures;
  uint64_t checked = 0;
  for (uint32_t bits : {0u, NEGATIVE_ZERO}) {
    if (!roundTrips(bits)) failures.add(bits);
    ++checked;
  }
  forEachSamplePattern(perExponent, 0x2545F491u, [&](uint32_t bits) {
    if (!roundTrips(bits)) failures.add(bits);
    ++checked;
  });
  return finish(checked, failures, start);
}

void usage(FILE* to) {
  std::fputs(
      "usage: float_roundtrip_check --all | --sample N | --help\n"
      "Checks that textToFloat(floatToText(bits)) gives bits back for binary32 zero and normal\n"
      "patterns (negative zero reads back as positive zero, by design).\n"
      "  --all        every one of the 4,261,412,866 zero and normal patterns, on all cores\n"
      "               (several minutes); progress every 1 %\n"
      "  --sample N   the two zeros, and N fractions for every exponent 1..254 and both signs,\n"
      "               the extremes (0, 0x7FFFFF, 1, 0x7FFFFE, ...) first, then a fixed spread\n"
      "Prints the number checked, the failures (the first ten patterns with their text) and the\n"
      "time taken. Exit status 0 when all come back, 1 on any failure, 2 on a usage error.\n",
      to);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    usage(stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--all") == 0) return checkAll();
  unsigned perExponent = 0;
  if (argc == 3 && std::strcmp(argv[1], "--sample") == 0 && parseSampleCount(argv[2], &perExponent))
    return checkSample(perExponent);
  usage(stderr);
  return 2;
}
