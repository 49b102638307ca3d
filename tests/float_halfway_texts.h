#pragma once
// Texts on and next to the halfway point between two neighbouring binary32 values, where a reader
// that rounds twice or estimates too coarsely goes wrong, each with the pattern it must read as.
// The answer follows from how the text is made, so no other reader is needed to judge it:
//  - the halfway point itself, every digit: a tie, the even neighbour;
//  - cut to N significant digits: below the halfway point, the lower neighbour;
//  - cut, then one unit of the last place up: above it, the upper neighbour;
//  - cut (or whole), then one unit down: the lower neighbour;
//  - the whole expansion with 300 zeros after it: a tie again; with a 1 after those: the upper.
// A unit of the 9th significant digit is less than a binary32 unit in the last place (2^-24 of
// the value at least, 10^-8 at most), and two units of the 10th less than three quarters of one,
// so from 9 digits on (10 for the step down) the text stays within reach of the two neighbours.
//
// The halfway point between binary32 values is a double ((2 s + 1) * 2^j with 2 s + 1 < 2^25),
// whose exact decimal expansion std::to_chars writes (at most 113 significant digits).
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace halfway {

// A decimal number: its significant digits and the place of the first, value = 0.digits * 10^(lead + 1).
struct Decimal {
  std::string digits;
  int lead = 0;
};

constexpr uint32_t INFINITY_BITS = 0x7F800000u;

// The exact halfway point between the binary32 magnitude `below` (< 0x7F800000) and the next one
// (for 0x7F7FFFFF the next is infinity, as if it were 2^128: the point is 2^128 - 2^103).
inline Decimal halfwayAbove(uint32_t below) {
  const uint32_t field = below >> 23;
  const uint32_t s = field == 0 ? below : (below & 0x007FFFFFu) | 0x00800000u;
  const int j = static_cast<int>(field == 0 ? 1 : field) - 151;
  const double point = std::ldexp(static_cast<double>(2 * s + 1), j);  // exact
  char text[160];
  const auto written = std::to_chars(text, text + sizeof text, point, std::chars_format::scientific, 130);
  Decimal d;
  const std::string all(text, written.ptr);
  const size_t marker = all.find('e');
  d.digits = all.substr(0, 1) + all.substr(2, marker - 2);
  d.lead = std::stoi(all.substr(marker + 1));
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// d cut (or padded with zeros) to `count` significant digits, then moved `units` (-1, 0 or +1)
// units of the last place.
inline Decimal cutAndMove(const Decimal& d, size_t count, int units) {
  Decimal r = d;
  r.digits.resize(count, '0');
  if (units > 0) {
    size_t i = count;
    while (i > 0 && r.digits[i - 1] == '9') r.digits[--i] = '0';
    if (i == 0) {
      r.digits.insert(r.digits.begin(), '1');
      r.digits.pop_back();
      ++r.lead;
    } else {
      ++r.digits[i - 1];
    }
  } else if (units < 0) {
    size_t i = count;
    while (i > 0 && r.digits[i - 1] == '0') r.digits[--i] = '9';
    --r.digits[i - 1];  // the first digit is not 0, so this stops
    if (r.digits[0] == '0') {
      r.digits.erase(r.digits.begin());
      r.digits.push_back('9');
      --r.lead;
    }
  }
  return r;
}

// Ways to write one number: 7.006e-46, 7006e-49, 0.0...07006, .00000000007006e-35,
// 70060000000000e-59, and sixty zeros after the point with the exponent making up for them.
enum class Notation { Scientific, IntegerMantissa, Fixed, LeadingZeros, TrailingZeros, FarExponent };
constexpr Notation NOTATIONS[] = {Notation::Scientific,   Notation::IntegerMantissa, Notation::Fixed,
                                  Notation::LeadingZeros, Notation::TrailingZeros,   Notation::FarExponent};

// "e-35", "e7"; with plus: "E-35", "E+7".
inline std::string exponentText(int exponent, bool plus) {
  std::string text(1, plus ? 'E' : 'e');
  if (plus && exponent >= 0) text += '+';
  text += std::to_string(exponent);
  return text;
}

inline std::string write(const Decimal& d, Notation notation) {
  const std::string& s = d.digits;
  const int k = static_cast<int>(s.size());
  std::string out;
  switch (notation) {
    case Notation::Scientific:
      out += s[0];
      if (k > 1) out.append(".").append(s, 1);
      out += exponentText(d.lead, false);
      break;
    case Notation::IntegerMantissa:
      out = s;
      out += exponentText(d.lead - k + 1, false);
      break;
    case Notation::Fixed:
      if (d.lead >= k - 1) {
        out = s;
        out.append(static_cast<size_t>(d.lead - k + 1), '0');
      } else if (d.lead >= 0) {
        out.append(s, 0, static_cast<size_t>(d.lead + 1)).append(".").append(s, static_cast<size_t>(d.lead + 1));
      } else {
        out.append("0.").append(static_cast<size_t>(-d.lead - 1), '0').append(s);
      }
      break;
    case Notation::LeadingZeros:
      out.append(".").append(10, '0').append(s);
      out += exponentText(d.lead + 11, true);
      break;
    case Notation::TrailingZeros:
      out = s;
      out.append(10, '0');
      out += exponentText(d.lead - k + 1 - 10, false);
      break;
    case Notation::FarExponent:
      out.append("0.").append(60, '0').append(s);
      out += exponentText(d.lead + 61, false);
      break;
  }
  return out;
}

struct Case {
  std::string text;
  uint32_t expected;
};

// The texts around the halfway point above `below`, magnitudes only, in every notation: for each
// count of significant digits from 9 on (fewer are skipped; more than the expansion has are
// zeros), the point cut there, one unit up and (from 10 digits) one unit down; and the same for
// the whole expansion, written with at least 10 digits.
template <class Counts, class Visit>
void forEachHalfwayText(uint32_t below, const Counts& counts, Visit visit) {
  const Decimal point = halfwayAbove(below);
  const uint32_t even = below + (below & 1);
  auto cases = [&](size_t count) {
    const bool whole = count >= point.digits.size();
    for (int units : {0, 1, -1}) {
      if (units < 0 && count < 10) continue;
      const uint32_t expected = units > 0 ? below + 1 : units < 0 ? below : whole ? even : below;
      const Decimal d = cutAndMove(point, count, units);
      for (Notation notation : NOTATIONS) visit(Case{write(d, notation), expected});
    }
  };
  for (size_t count : counts)
    if (count >= 9) cases(count);
  cases(point.digits.size() > 10 ? point.digits.size() : 10);
  // Far beyond the digits that decide: 300 zeros after the expansion, then a 1 or nothing.
  Decimal tail = cutAndMove(point, point.digits.size() + 300, 0);
  visit(Case{write(tail, Notation::Scientific), even});
  tail.digits += '1';
  visit(Case{write(tail, Notation::Scientific), below + 1});
}

}  // namespace halfway
