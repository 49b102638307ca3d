// float_text_reference_check: floatToText's text, character for character, against a second
// reading of the same rules (tests/float_text_directed_reference.h: the hardware's directed
// rounding, powers of ten from the C library), over all zero and normal binary32 patterns, a
// range of them, or a deterministic sample. The round trip check proves that every text reads
// back; this one proves every digit, including a 16th or 17th digit that would still read back.
//
//   float_text_reference_check --all              all 4,261,412,866 patterns, on every core
//   float_text_reference_check --range FROM TO    the magnitudes FROM..TO (hex, inclusive) with
//                                                 both signs, on every core (to split a long run)
//   float_text_reference_check --sample N         every exponent and sign, N fractions each
//
// Before any of these, the reference itself is checked: its powers of ten exactly, and its text
// for a table of worked values. Exit status 0 when every text agrees, 1 on any disagreement,
// 2 on a usage error.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/float_text_directed_reference.h"
#include "tests/float_worked_table.h"
#include "tools/float_pattern_sweep.h"
#include "tools/float_sample_patterns.h"
#include "value/float_class.h"
#include "value/float_text.h"

namespace {


// Worked values with the text they must show: the program's worked table and these. Several rows
// depend on the scaled path's upward rounding (0.01, 4.2, 5.55) or on the powers of ten being one
// rounding from the exact power (0.5, 2.5, the value nearest to 1e-15).
constexpr FloatWorkedValue MORE_WORKED[] = {
    {0x00000000u, "0"},
    {0x80000000u, "0"},
    {0x3F000000u, "0.5"},
    {0x40200000u, "2.5"},
    {0x26901D7Du, "0.000000000000001000000003627494"},
};

template <class Visit>
void forEachWorkedValue(Visit visit) {
  for (const FloatWorkedValue& row : FLOAT_WORKED_TABLE) visit(row);
  for (const FloatWorkedValue& row : MORE_WORKED) visit(row);
}

// The reference must stand on its own before it judges anything.
bool referenceIsSound() {
  const std::string fault = directed_reference::powerTableFault();
  if (!fault.empty()) {
    std::printf("reference unsound: %s\n", fault.c_str());
    return false;
  }
  bool sound = true;
  forEachWorkedValue([&](const FloatWorkedValue& row) {
    char text[directed_reference::TEXT_SIZE];
    directed_reference::floatToText(row.bits, text);
    if (std::strcmp(text, row.text) != 0) {
      std::printf("reference unsound: 0x%08X gives \"%s\", not \"%s\"\n", row.bits, text, row.text);
      sound = false;
    }
  });
  return sound;
}

// True when the program's text equals the reference's, byte for byte.
inline bool agrees(uint32_t bits) {
  char program[FLOAT_TEXT_SIZE + 16];
  char reference[directed_reference::TEXT_SIZE];
  const unsigned programLength = floatToText(bits, program);
  const unsigned referenceLength = directed_reference::floatToText(bits, reference);
  return referenceLength != 0 && programLength == referenceLength &&
         std::memcmp(program, reference, referenceLength + 1) == 0;
}

int finish(uint64_t checked, PatternFailures& found, std::chrono::steady_clock::time_point start) {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("compared %llu patterns, %llu disagreements, %.1f s\n", static_cast<unsigned long long>(checked),
              static_cast<unsigned long long>(found.count.load()), seconds);
  std::sort(found.first.begin(), found.first.end());
  for (uint32_t bits : found.first) {
    char program[FLOAT_TEXT_SIZE + 16];
    char reference[directed_reference::TEXT_SIZE];
    floatToText(bits, program);
    const unsigned length = directed_reference::floatToText(bits, reference);
    std::printf("  0x%08X  program \"%s\"  reference %s\"%s\"\n", bits, program, length ? "" : "fault ", reference);
  }
  const uint64_t count = found.count.load();
  if (count > found.first.size())
    std::printf("  ... and %llu more\n", static_cast<unsigned long long>(count - found.first.size()));
  return count == 0 ? 0 : 1;
}

// Magnitudes from..to (inclusive), each with both signs, on every core.
int checkRange(uint32_t from, uint32_t to) {
  const auto start = std::chrono::steady_clock::now();
  PatternFailures found;
  std::printf("comparing ");
  const uint64_t checked = sweepMagnitudes(from, to, found, agrees);
  return finish(checked, found, start);
}

// The two zeros, and for every exponent field 1..254 and both signs N fractions: the extremes
// first, then a fixed pseudo-random spread.
int checkSample(unsigned perExponent) {
  const auto start = std::chrono::steady_clock::now();
  PatternFailures found;
  uint64_t checked = 0;
  forEachWorkedValue([&](const FloatWorkedValue& row) {
    if (!agrees(row.bits)) found.add(row.bits);
    ++checked;
  });
  forEachSamplePattern(perExponent, 0x9E3779B9u, [&](uint32_t bits) {
    if (!agrees(bits)) found.add(bits);
    ++checked;
  });
  return finish(checked, found, start);
}

bool parseHex(const char* text, uint32_t* value) {
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text, &end, 16);
  if (end == text || *end != '\0' || v > LARGEST_FINITE_MAGNITUDE) return false;
  *value = static_cast<uint32_t>(v);
  return true;
}

void usage(FILE* to) {
  std::fputs(
      "usage: float_text_reference_check --all | --range FROM TO | --sample N | --help\n"
      "Compares floatToText's text, byte for byte, with a second reading of its rules (directed\n"
      "rounding by the hardware, powers of ten from strtod, checked exactly) for binary32 zero and\n"
      "normal patterns.\n"
      "  --all            every one of the 4,261,412,866 zero and normal patterns, on all cores;\n"
      "                   progress every 1 %, naming the magnitude below which all is done\n"
      "  --range FROM TO  the magnitudes FROM..TO (hexadecimal, at most 7F7FFFFF) with both signs\n"
      "  --sample N       the worked values, and N fractions for every exponent 1..254 and both\n"
      "                   signs, the extremes (0, 0x7FFFFF, 1, ...) first, then a fixed spread\n"
      "Prints the number compared, the disagreements (the first ten, with both texts) and the\n"
      "time taken. Exit status 0 when all agree, 1 on any disagreement or an unsound reference,\n"
      "2 on a usage error.\n",
      to);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    usage(stdout);
    return 0;
  }
  uint32_t from = 0, to = 0;
  unsigned perExponent = 0;
  if (argc == 2 && std::strcmp(argv[1], "--all") == 0) {
    to = LARGEST_FINITE_MAGNITUDE;
  } else if (argc == 4 && std::strcmp(argv[1], "--range") == 0 && parseHex(argv[2], &from) &&
             parseHex(argv[3], &to) && from <= to) {
  } else if (argc == 3 && std::strcmp(argv[1], "--sample") == 0 && parseSampleCount(argv[2], &perExponent)) {
  } else {
    usage(stderr);
    return 2;
  }
  if (!referenceIsSound()) return 1;
  return perExponent != 0 ? checkSample(perExponent) : checkRange(from, to);
}
