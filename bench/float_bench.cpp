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
// 44 characters (all the FLT field reads): the most steps that fit into them are digits that the
// exponent then divides or multiplies back through the whole extended range of binary32.
BENCHMARK_CAPTURE(textToFloatOn, Chars44Fraction, ".1234567890123456789012345678901234567890123");
BENCHMARK_CAPTURE(textToFloatOn, Chars44DivideBack, "99999999999999999999999999999999999999999e-9");
BENCHMARK_CAPTURE(textToFloatOn, Chars44Divide, "9999999999999999999999999999999999999e-99999");
BENCHMARK_CAPTURE(textToFloatOn, Chars44Multiply, ".0000000000000000000000000000000000001e99999");
// Within about 2^-30 of a halfway point between two binary32 values the quick estimate cannot
// decide, and the conversion runs step by step: here 40 digits of 2^-150 (halfway between 0 and
// the least denormal), 21 extended multiplications and 85 divisions. Texts like it are the
// slowest there are; no round-trip text is one of them.
BENCHMARK_CAPTURE(textToFloatOn, Chars44Halfway, "7006492321624085354618647916449580656401e-85");
BENCHMARK_CAPTURE(textToFloatOn, Halfway16777217, "16777217");
BENCHMARK_CAPTURE(textToFloatOn, HugeExponent, "1e4294967295");
BENCHMARK_CAPTURE(textToFloatOn, HugeNegativeExponent, "1e-4294967295");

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
