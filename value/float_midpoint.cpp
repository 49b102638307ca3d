#include "value/float_midpoint.h"

#include "value/float_class.h"
#include "value/wide_integer.h"

// The exact comparison of a decimal number V with the halfway point M between two neighbouring
// binary32 values, in integers of fixed size.
//
// M = (2 s + 1) * 2^j, s the significand of the lower value and j one below the place of its last
// bit (j = -150 for denormals and the least normal exponent, up to 103 for the largest finite
// value, whose upper neighbour is 2^128: M = 2^128 - 2^103).
//
// Only the first MAX_DIGITS = 113 significant digits D of V are read exactly; of the rest, only
// whether one is not 0 (then V lies strictly between D * 10^q and (D + 1) * 10^q, q the place of
// the last digit read). That decides as well as every digit would: M is a multiple of
// 10^min(j, 0) (for j < 0, M = (2 s + 1) 5^-j * 10^j), so whenever q <= min(j, 0), D * 10^q and M are
// both whole multiples of 10^q, and D * 10^q < M means (D + 1) * 10^q <= M, so V < M too. q is at
// most lead - 112, lead the place of V's first digit:
//  - j >= 0: lead <= 38, so q <= -74 < 0.
//  - j < 0: V is at most the upper neighbour, (s + 1) 2^(j + 1) <= 2^(j + 25), so
//    lead <= floor((j + 25) log10 2), and lead - 112 <= j holds for every j >= -150; at j = -150 the
//    margin is zero: lead <= floor(-125 log10 2) = -38 = j + 112.
// V has fewer digits than that? Then every digit is read, and the comparison is exact anyway.
//
// Sizes: D < 10^113 < 2^376. For q >= 0, D 5^q < V < 10^39 < 2^130. For q < 0 the other side is
// (2 s + 1) 5^-q with s < 2^24 and -q <= 46 + 112 = 158: below 2^25 * 5^158 < 2^392. The two sides
// are brought to one power of two by shifting the shorter one only as far as the longer one, so
// nothing needs more than 392 bits: 13 limbs.
//
//   V = 16777217, below = 0x4B800000 (2^24: s = 2^23, j = 0): M = 2^24 + 1 = V, a tie: 0x4B800000.
//   V = 0.5e-45, below = 0 (s = 0, j = -150): M = 2^-150 = 7.006...e-46 > V: 0.

namespace {

constexpr int MAX_DIGITS = 113;
constexpr int LOWEST_LEAD = -46, HIGHEST_LEAD = 38;  // what value/float_nearest.cpp leaves open
constexpr unsigned LIMBS = 13;
using Integer = WideInteger<LIMBS>;

constexpr unsigned bitsOfPowerOfFive(unsigned exponent) {
  WideInteger<LIMBS> power;
  power.multiplyAdd(0, 1);
  power.multiplyByPowerOfFive(exponent);
  return power.bitLength();
}
static_assert(bitsOfPowerOfFive(-(LOWEST_LEAD - MAX_DIGITS + 1)) + 25 <= 32 * LIMBS);
static_assert(MAX_DIGITS * 10 / 3 + 1 <= 32 * LIMBS);  // 10^113 < 2^(113 * 10 / 3)
static_assert(HIGHEST_LEAD - MAX_DIGITS + 1 < 0);

constexpr int CHUNK_DIGITS = 9;  // 10^9 < 2^32

// The sign of a * 2^shift - b; a and b are not zero. Changes a or b.
int compareShifted(Integer& a, int shift, Integer& b) {
  const int aLength = static_cast<int>(a.bitLength()) + (shift > 0 ? shift : 0);
  const int bLength = static_cast<int>(b.bitLength()) + (shift < 0 ? -shift : 0);
  if (aLength != bLength) return aLength < bLength ? -1 : 1;
  if (shift > 0) a.shiftLeft(static_cast<unsigned>(shift));
  if (shift < 0) b.shiftLeft(static_cast<unsigned>(-shift));
  return compare(a, b);
}

}  // namespace

uint32_t nearerNeighbour(const DecimalNumber& number, uint32_t below) {
  constexpr int LEAST_NORMAL_FIELD = 1, BIAS_AND_FRACTION = 150, IMPLICIT_BIT = 0x00800000;
  const int field = static_cast<int>(below >> 23);
  const uint32_t s = field == 0 ? below : (below & FLOAT_FRACTION_MASK) | IMPLICIT_BIT;
  const int j = (field < LEAST_NORMAL_FIELD ? LEAST_NORMAL_FIELD : field) - BIAS_AND_FRACTION - 1;

  SignificantDigits digits(number);
  const int lead = static_cast<int>(digits.leadExponent());
  Integer d;
  int taken = 0;
  while (taken < MAX_DIGITS && !digits.atEnd()) {
    uint32_t chunk = 0, scale = 1;
    for (int length = 0; length < CHUNK_DIGITS && taken < MAX_DIGITS && !digits.atEnd(); ++length, ++taken) {
      chunk = chunk * 10 + digits.take();
      scale *= 10;
    }
    d.multiplyAdd(scale, chunk);
  }
  const bool beyond = !digits.restIsZero();
  const int q = lead - taken + 1;

  // V = D 10^q (+ a little when beyond) against M = (2 s + 1) 2^j: D 5^q 2^(q - j) against 2 s + 1
  // for q >= 0, D 2^(q - j) against (2 s + 1) 5^-q for q < 0.
  Integer m;
  m.multiplyAdd(0, 2 * s + 1);
  if (q >= 0) d.multiplyByPowerOfFive(static_cast<unsigned>(q));
  if (q < 0) m.multiplyByPowerOfFive(static_cast<unsigned>(-q));
  const int order = compareShifted(d, q - j, m);
  if (order > 0 || (order == 0 && beyond)) return below + 1;
  if (order < 0) return below;
  return below + (below & 1);  // halfway: the even one
}
