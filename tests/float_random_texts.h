#pragma once
// Random texts of the shapes the FLT field accepts, for comparing textToFloat with a reference:
// half of them made freely (a sign or none, 0 to 40 digits before and after an optional point,
// runs of zeros and nines, an exponent or none, from small to far beyond binary32's range), half
// made near a halfway point between two binary32 values (its exact expansion cut to 1 to 125
// digits, sometimes one unit of the last place up or down, written in any notation). A text of
// the second kind with 9 digits or more (10 for the step down) also knows its answer
// (tests/float_halfway_texts.h); the others have only the reference.
// Deterministic for a seed, so that a failure can be made again.
#include <cstdint>
#include <string>

#include "tests/float_halfway_texts.h"

namespace random_texts {

// splitmix64
class Stream {
 public:
  explicit Stream(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }
  unsigned below(unsigned n) { return static_cast<unsigned>(next() % n); }
  bool chance(unsigned percent) { return below(100) < percent; }

 private:
  uint64_t state_;
};

struct Text {
  std::string text;
  bool known = false;     // whether `expected` is the answer
  uint32_t expected = 0;  // with the sign
};

inline void appendDigits(Stream& r, unsigned count, std::string& out) {
  const unsigned style = r.below(10);
  for (unsigned i = 0; i < count; ++i) {
    if (style == 0) out += '0';
    else if (style == 1) out += '9';
    else if (style == 2 && r.chance(70)) out += '0';
    else out += static_cast<char>('0' + r.below(10));
  }
}

// 0 to 40 digits, mostly few.
inline unsigned digitCount(Stream& r) { return r.chance(60) ? r.below(10) : r.below(41); }

inline std::string exponentDigits(Stream& r) {
  switch (r.below(10)) {
    case 0: case 1: case 2: case 3: return std::to_string(r.below(30));
    case 4: case 5: case 6: return std::to_string(30 + r.below(60));  // the edges of the range
    case 7: case 8: return std::to_string(r.below(400));
    default: {
      std::string huge = r.chance(20) ? "000" : "";
      const unsigned length = 1 + r.below(20);
      for (unsigned i = 0; i < length; ++i) huge += static_cast<char>('0' + r.below(10));
      return huge;
    }
  }
}

inline Text freeText(Stream& r) {
  Text t;
  if (r.chance(30)) t.text += r.chance(70) ? '-' : '+';
  appendDigits(r, digitCount(r), t.text);
  if (r.chance(70)) {
    t.text += '.';
    appendDigits(r, digitCount(r), t.text);
  }
  if (r.chance(60)) {
    t.text += r.chance(80) ? 'e' : 'E';
    if (r.chance(60)) t.text += r.chance(60) ? '-' : '+';
    t.text += exponentDigits(r);
  }
  return t;
}

inline Text nearHalfway(Stream& r) {
  // Any magnitude below infinity, denormals and the top of the range a little more often.
  uint32_t below = static_cast<uint32_t>(r.next()) % 0x7F800000u;
  if (r.chance(10)) below &= 0x007FFFFFu;
  if (r.chance(3)) below = 0x7F7FFFFFu - r.below(4);
  const halfway::Decimal point = halfway::halfwayAbove(below);
  const size_t count = 1 + r.below(125);
  const int units = r.chance(50) ? 0 : r.chance(50) ? 1 : -1;
  const halfway::Decimal d = halfway::cutAndMove(point, count, units);
  Text t;
  const bool negative = r.chance(30);
  if (negative) t.text += '-';
  t.text += halfway::write(d, halfway::NOTATIONS[r.below(std::size(halfway::NOTATIONS))]);
  const bool whole = count >= point.digits.size();
  t.known = units > 0 ? count >= 9 : units < 0 ? count >= 10 : count >= 9 || whole;
  const uint32_t magnitude = units > 0 ? below + 1 : units < 0 || !whole ? below : below + (below & 1);
  t.expected = magnitude | (negative ? 0x80000000u : 0u);
  return t;
}

inline Text next(Stream& r) { return r.chance(50) ? freeText(r) : nearHalfway(r); }

}  // namespace random_texts
