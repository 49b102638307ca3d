#pragma once
// The sample of binary32 patterns that the float checks walk when not walking them all: for every
// exponent field 1..254 and both signs, N fractions, the extremes first (0, 0x7FFFFF, 1,
// 0x7FFFFE, ...), then a fixed pseudo-random spread from the given seed. Deterministic, so that a
// failure names the same pattern on every run.
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include "value/float_class.h"

template <class Visit>
void forEachSamplePattern(unsigned perExponent, uint32_t seed, Visit visit) {
  const uint32_t extremes[] = {0x000000u, 0x7FFFFFu, 0x000001u, 0x7FFFFEu, 0x400000u,
                               0x3FFFFFu, 0x000002u, 0x400001u, 0x555555u, 0x2AAAAAu};
  uint32_t state = seed;  // xorshift32
  for (uint32_t field = 1; field <= 254; ++field) {
    for (uint32_t sign : {0u, FLOAT_SIGN_MASK}) {
      for (unsigned i = 0; i < perExponent; ++i) {
        uint32_t fraction;
        if (i < std::size(extremes)) {
          fraction = extremes[i];
        } else {
          state ^= state << 13;
          state ^= state >> 17;
          state ^= state << 5;
          fraction = state & FLOAT_FRACTION_MASK;
        }
        visit(sign | field << 23 | fraction);
      }
    }
  }
}

// The N of --sample N: a decimal number of fractions per exponent and sign, 1 to 2^23 (every one).
inline bool parseSampleCount(const char* text, unsigned* perExponent) {
  char* end = nullptr;
  const unsigned long n = std::strtoul(text, &end, 10);
  if (end == text || *end != '\0' || n < 1 || n > (1ul << 23)) return false;
  *perExponent = static_cast<unsigned>(n);
  return true;
}
