// Benchmarks of the float text conversion against the C library, and of the slowest
// texts that the FLT, BIN and RDX fields can be given against a typical one.
//   build/native/bench/codec_bench --benchmark_filter='Float|Text|Parse'
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/float_halfway_texts.h"
#include "tests/float_random_texts.h"
#include "value/binary_text.h"
#include "value/float_text.h"
#include "value/radix_text.h"

namespace {

constexpr size_t PATTERN_COUNT = 4096;

// A fixed spread of zero and normal patterns, both signs, every exponent.
const std::vector<uint32_t>& patterns() {
  static const std::vector<uint32_t> values = [] {
    std::vector<uint32_t> v;
    uint32_t state = 0x2545F491u;  // xorshift32
    while (v.size() < PATTERN_COUNT) {
      state ^= state << 13;
      state ^= state >> 17;
      state ^= state << 5;
      const uint32_t field = (state >> 23) & 0xFFu;
      if (field != 0 && field != 0xFF) v.push_back(state);
    }
    return v;
  }();
  return values;
}

float asFloat(uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// The FLT texts of those patterns: what textToFloat reads back in the round trip.
const std::vector<std::string>& texts() {
  static const std::vector<std::string> values = [] {
    std::vector<std::string> v;
    for (uint32_t bits : patterns()) {
      char out[FLOAT_TEXT_SIZE];
      floatToText(bits, out);
      v.emplace_back(out);
    }
    return v;
  }();
  return values;
}

// ---- floatToText against the C library -------------------------------------------------------

void BM_FloatToText(benchmark::State& state) {
  const auto& values = patterns();
  size_t i = 0;
  char out[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(floatToText(values[i++ % PATTERN_COUNT], out));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloatToText);

void BM_Snprintf17g(benchmark::State& state) {
  const auto& values = patterns();
  size_t i = 0;
  char out[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::snprintf(out, sizeof out, "%.17g", static_cast<double>(asFloat(values[i++ % PATTERN_COUNT]))));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Snprintf17g);

void BM_ToCharsShortest(benchmark::State& state) {
  const auto& values = patterns();
  size_t i = 0;
  char out[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::to_chars(out, out + sizeof out, asFloat(values[i++ % PATTERN_COUNT])).ptr);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ToCharsShortest);

void BM_ToChars17g(benchmark::State& state) {
  const auto& values = patterns();
  size_t i = 0;
  char out[64];
  for (auto _ : state) {
    const double value = asFloat(values[i++ % PATTERN_COUNT]);
    benchmark::DoNotOptimize(std::to_chars(out, out + sizeof out, value, std::chars_format::general, 17).ptr);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ToChars17g);

// ---- textToFloat against strtof, on the same texts --------------------------------------------

void BM_TextToFloat(benchmark::State& state) {
  const auto& values = texts();
  size_t i = 0;
  for (auto _ : state) {
    uint32_t bits;
    benchmark::DoNotOptimize(textToFloat(values[i++ % PATTERN_COUNT].c_str(), &bits));
    benchmark::DoNotOptimize(bits);
  }
}
BENCHMARK(BM_TextToFloat);

void BM_Strtof(benchmark::State& state) {
  const auto& values = texts();
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(std::strtof(values[i++ % PATTERN_COUNT].c_str(), nullptr));
}
BENCHMARK(BM_Strtof);

// ---- textToFloat against strtof on sets of texts ------------------------------------------------
//   Short: what people type, 1 to 7 digits, a point, sometimes a small exponent ("-0.25", "6.02e23");
//   Long:  20 to 40 digits with a point and an exponent within binary32's range;
//   Hard:  halfway points between binary32 values cut to 9 to 40 digits, or one unit of the
//          last place up or down: the texts that need the exact decision.

enum class TextSet { Short, Long, Hard };

const std::vector<std::string>& textSet(TextSet set) {
  static std::vector<std::string> sets[3];
  std::vector<std::string>& texts = sets[static_cast<int>(set)];
  if (!texts.empty()) return texts;
  random_texts::Stream r(0x243F6A8885A308D3u + static_cast<unsigned>(set));
  auto digits = [&r](unsigned count, std::string& out) {
    for (unsigned i = 0; i < count; ++i) out += static_cast<char>('0' + (i == 0 ? 1 + r.below(9) : r.below(10)));
  };
  auto add = [](std::string& out, const std::string& piece) { out.insert(out.end(), piece.begin(), piece.end()); };
  while (texts.size() < PATTERN_COUNT) {
    std::string text = r.chance(30) ? "-" : "";
    switch (set) {
      case TextSet::Short: {
        const unsigned count = 1 + r.below(7), point = r.below(count + 1);
        std::string d;
        digits(count, d);
        add(text, d.substr(0, point));
        if (point < count) {
          text += '.';
          add(text, d.substr(point));
        }
        if (r.chance(30)) {
          text += 'e';
          add(text, std::to_string(static_cast<int>(r.below(61)) - 30));
        }
        break;
      }
      case TextSet::Long: {
        const unsigned count = 20 + r.below(21), point = r.below(count + 1);
        std::string d;
        digits(count, d);
        add(text, d.substr(0, point));
        text += '.';
        add(text, d.substr(point));
        text += 'e';
        add(text, std::to_string(static_cast<int>(r.below(76)) - 40 - static_cast<int>(point)));  // 1e-40 .. 1e36
        break;
      }
      case TextSet::Hard: {
        const uint32_t below = static_cast<uint32_t>(r.next()) % 0x7F800000u;
        const halfway::Decimal d = halfway::cutAndMove(halfway::halfwayAbove(below), 9 + r.below(32),
                                                       static_cast<int>(r.below(3)) - 1);
        add(text, halfway::write(d, halfway::Notation::Scientific));
        break;
      }
    }
    texts.push_back(text);
  }
  return texts;
}

void textToFloatSet(benchmark::State& state, TextSet set) {
  const auto& values = textSet(set);
  size_t i = 0;
  for (auto _ : state) {
    uint32_t bits;
    benchmark::DoNotOptimize(textToFloat(values[i++ % PATTERN_COUNT].c_str(), &bits));
    benchmark::DoNotOptimize(bits);
  }
}
BENCHMARK_CAPTURE(textToFloatSet, Short, TextSet::Short);
BENCHMARK_CAPTURE(textToFloatSet, Long, TextSet::Long);
BENCHMARK_CAPTURE(textToFloatSet, Hard, TextSet::Hard);

void strtofSet(benchmark::State& state, TextSet set) {
  const auto& values = textSet(set);
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(std::strtof(values[i++ % PATTERN_COUNT].c_str(), nullptr));
}
BENCHMARK_CAPTURE(strtofSet, Short, TextSet::Short);
BENCHMARK_CAPTURE(strtofSet, Long, TextSet::Long);
BENCHMARK_CAPTURE(strtofSet, Hard, TextSet::Hard);

// ---- The slowest texts against a typical one ---------------------------------------------------

void textToFloatOn(benchmark::State& state, const char* text) {
  for (auto _ : state) {
    uint32_t bits;
    benchmark::DoNotOptimize(textToFloat(text, &bits));
    benchmark::DoNotOptimize(bits);
  }
  state.SetLabel(std::to_string(std::strlen(text)) + " chars");
}
// What the FLT field shows for 0.1, and for the nearest to 1e-15 (the longest text it shows).
BENCHMARK_CAPTURE(textToFloatOn, Typical, "0.1000000014901161");
BENCHMARK_CAPTURE(textToFloatOn, LongestShown, "0.000000000000001000000003627494");
// 44 characters (all the FLT field reads): more digits than the estimate takes, and exponents
// that carry them far out of binary32's range and back.
BENCHMARK_CAPTURE(textToFloatOn, Chars44Fraction, ".1234567890123456789012345678901234567890123");
BENCHMARK_CAPTURE(textToFloatOn, Chars44DivideBack, "99999999999999999999999999999999999999999e-9");
BENCHMARK_CAPTURE(textToFloatOn, Chars44Divide, "9999999999999999999999999999999999999e-99999");
BENCHMARK_CAPTURE(textToFloatOn, Chars44Multiply, ".0000000000000000000000000000000000001e99999");
// Next to a halfway point between two binary32 values the estimate cannot decide, and the number
// is compared with the halfway point exactly: here 40 digits of 2^-150 (halfway between 0 and the
// least denormal), and all 105 of them, the most digits any decision reads with the largest power
// of five (5^150) on the other side. Texts like these are the slowest there are; no round-trip
// text is one of them. 16777217 is a tie too, but an exact integer: decided without the comparison.
BENCHMARK_CAPTURE(textToFloatOn, Chars44Halfway, "7006492321624085354618647916449580656401e-85");
BENCHMARK_CAPTURE(textToFloatOn, HalfwayWhole,
                  "7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181060791015625e-46");
BENCHMARK_CAPTURE(textToFloatOn, Halfway16777217, "16777217");
// The exponent costs one step per digit however large it is.
BENCHMARK_CAPTURE(textToFloatOn, SmallNegativeExponent, "1e-4");
BENCHMARK_CAPTURE(textToFloatOn, HugeNegativeExponent, "1e-4000000000");
BENCHMARK_CAPTURE(textToFloatOn, HugeExponent, "1e4294967295");

void parseBinOn(benchmark::State& state, const char* text) {
  for (auto _ : state) benchmark::DoNotOptimize(parseBin(text));
  state.SetLabel(std::to_string(std::strlen(text)) + " chars");
}
BENCHMARK_CAPTURE(parseBinOn, Typical, "00000000 00000000 00000000 00101010");
BENCHMARK_CAPTURE(parseBinOn, Chars45, "10101010 10101010 10101010 10101010 101010101");

void parseRdxOn(benchmark::State& state, const char* text) {
  for (auto _ : state) benchmark::DoNotOptimize(parseRdx(text, 3));
  state.SetLabel(std::to_string(std::strlen(text)) + " chars");
}
BENCHMARK_CAPTURE(parseRdxOn, Typical, "22121022020212200");  // 123456789
BENCHMARK_CAPTURE(parseRdxOn, Chars23, "-2222222222222222222222");

}  // namespace

BENCHMARK_MAIN();
