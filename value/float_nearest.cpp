#include "value/float_nearest.h"

#include <array>
#include <bit>

#include "value/float_class.h"
#include "value/float_midpoint.h"
#include "value/wide_integer.h"

// The quick way to the nearest binary32 value, integer arithmetic only (so the same bits in
// every build, whatever the floating-point unit is set to), with the exact decision of
// value/float_midpoint.cpp for the rare numbers that lie too close to a halfway point.
//
// Let V be the exact value of the number, lead the place of its first significant digit
// (10^lead <= V < 10^(lead + 1)).
//  1. V = 0: zero. lead >= 39: V >= 10^39 > 2^128, infinity. lead <= -47: V < 10^-46 < 2^-150
//     (half the least denormal), zero. Settled without looking further, whatever the exponent.
//  2. Otherwise W = the first (at most) 19 significant digits, q the place of the last of them,
//     V = (W + t) * 10^q with 0 <= t < 1 (t = 0 unless more digits follow). From
//     -46 <= lead <= 38 and 1 to 19 digits: -64 <= q <= 38.
//  3. 10^q = 5^q * 2^q, and 5^q = (S + d) * 2^b with S in [2^63, 2^64) and 0 <= d < 3:
//     powerOfFive() below. With W normalised,
//     W' = W * 2^z in [2^63, 2^64) (z <= 4 when more digits follow: W >= 10^18 > 2^59):
//        V = (W' + t') (S + d) * 2^(b + q - z),  t' = t * 2^z < 16.
//     The 128-bit product W' S = H * 2^64 + L (H >= 2^62), and
//        (W' + t') (S + d) = W' S + W' d + t' S + t' d < W' S + 3 * 2^64 + 16 * 2^64 + 48,
//     so with n = floor(H / 2) and x = 65 + b + q - z:
//        n * 2^x <= V < (n + 11) * 2^x,
//     whether more digits follow or not (then t' = 0), so they need not be looked at.
//  4. Rounding to nearest is monotonic: when n * 2^x and the upper bound round to the same binary32
//     value, V rounds to it too. They are 11 units apart out of n >= 2^61, less than a
//     ten-billionth of a unit in the last place of binary32, so they round to neighbouring
//     patterns at most, and differ only when a halfway point between two binary32 values lies
//     between them: for numbers spread at random, about once in 10^10. Then V is compared with that
//     halfway point exactly. A number that is a halfway point, such as 16777217, always is.
//
//   "0.1": W = 1, q = -1: both bounds round to 0x3DCCCCCD, far from any halfway point.
//   "3.62932464e8": W = 362932464, q = 0. Floats there are 32 apart, and V = 362932448 + 16 lies
//   halfway between 0x4DAD0F47 and 0x4DAD0F48: n * 2^x (here V itself) rounds to the even
//   0x4DAD0F48, the upper bound to 0x4DAD0F49; the exact comparison finds the tie, and the even
//   pattern wins. "1.59705365e7" (W = 159705365, q = -1) is the tie 15970536.5 the same way: the
//   lower bound lies just below it, and the even 0x4B73B0E8 wins.

namespace {

constexpr uint32_t INFINITY_BITS = FLOAT_EXPONENT_MASK;
constexpr int64_t SURELY_INFINITE_LEAD = 39;  // V >= 10^39
constexpr int64_t SURELY_ZERO_LEAD = -47;     // V < 10^-46
constexpr int ESTIMATE_DIGITS = 19;           // W < 10^19 < 2^64
constexpr int SMALLEST_Q = (SURELY_ZERO_LEAD + 1) - (ESTIMATE_DIGITS - 1);
constexpr int LARGEST_Q = SURELY_INFINITE_LEAD - 1;
static_assert(SMALLEST_Q == -64 && LARGEST_Q == 38);
constexpr uint64_t SPREAD = 11;  // the bounds of step 3

// ---- Powers of five ---------------------------------------------------------------------------
//
// 5^q = 5^(14 k - 70) * 5^r with q + 70 = 14 k + r, r in 0..13: eight truncated coarse powers
// 5^-70, 5^-56, ..., 5^28 and fourteen exact fine ones below 2^32, made at compile time from exact
// integers.
constexpr int POWER_STEP = 14;
constexpr int COARSE_FROM = -70;  // a multiple of the step at or below SMALLEST_Q
constexpr int COARSE_COUNT = (LARGEST_Q - COARSE_FROM) / POWER_STEP + 1;
static_assert(COARSE_FROM % POWER_STEP == 0 && COARSE_FROM <= SMALLEST_Q && SMALLEST_Q - COARSE_FROM < POWER_STEP);
static_assert(COARSE_COUNT == 8);

using TableInteger = WideInteger<8>;  // 2^(63 + 163) / 5^70 needs 8 limbs

// The 64 bits of x from its highest one down (x shifted left to fill them when shorter).
constexpr uint64_t leading64(const TableInteger& x) {
  const int length = static_cast<int>(x.bitLength());
  uint64_t bits = 0;
  for (int i = length - 1; i >= length - 64; --i) {
    const uint64_t bit = i < 0 ? 0 : (x.limb[i / 32] >> (i % 32)) & 1u;
    bits = bits << 1 | bit;
  }
  return bits;
}

constexpr void divideBy(TableInteger& x, uint32_t divisor) {
  uint64_t remainder = 0;
  for (unsigned i = x.used; i-- > 0;) {
    const uint64_t v = remainder << 32 | x.limb[i];
    x.limb[i] = static_cast<uint32_t>(v / divisor);
    remainder = v % divisor;
  }
  while (x.used > 0 && x.limb[x.used - 1] == 0) --x.used;
}

struct TruncatedPower {
  uint64_t significand;  // 5^p = (significand + d) * 2^exponent, 0 <= d < 1, significand >= 2^63
  int exponent;
};

constexpr TruncatedPower truncatedPowerOfFive(int p) {
  TableInteger power;
  power.multiplyAdd(0, 1);
  power.multiplyByPowerOfFive(static_cast<unsigned>(p < 0 ? -p : p));
  const int length = static_cast<int>(power.bitLength());
  if (p >= 0) return {leading64(power), length - 64};
  // 5^p = 2^(63 + length) / 5^-p * 2^-(63 + length); the quotient lies in (2^63, 2^64).
  TableInteger quotient;
  quotient.multiplyAdd(0, 1);
  quotient.shiftLeft(static_cast<unsigned>(63 + length));
  for (int i = 0; i < -p; ++i) divideBy(quotient, 5);  // floor(floor(a / 5) / 5) = floor(a / 25)
  return {leading64(quotient), -(63 + length)};
}

constexpr std::array<uint64_t, COARSE_COUNT> makeCoarse() {
  std::array<uint64_t, COARSE_COUNT> table{};
  for (int i = 0; i < COARSE_COUNT; ++i) table[i] = truncatedPowerOfFive(COARSE_FROM + i * POWER_STEP).significand;
  return table;
}
constexpr std::array<int16_t, COARSE_COUNT> makeCoarseExponents() {
  std::array<int16_t, COARSE_COUNT> table{};
  for (int i = 0; i < COARSE_COUNT; ++i)
    table[i] = static_cast<int16_t>(truncatedPowerOfFive(COARSE_FROM + i * POWER_STEP).exponent);
  return table;
}
constexpr std::array<uint32_t, POWER_STEP> makeFine() {
  std::array<uint32_t, POWER_STEP> table{};
  uint64_t power = 1;
  for (uint32_t& entry : table) {
    entry = static_cast<uint32_t>(power);
    power *= 5;
  }
  return table;
}
constexpr auto COARSE = makeCoarse();
constexpr auto COARSE_EXPONENT = makeCoarseExponents();
constexpr auto FINE = makeFine();

constexpr int COARSE_ONE = -COARSE_FROM / POWER_STEP;  // the entry of 5^0
static_assert(COARSE[COARSE_ONE] == uint64_t{1} << 63 && COARSE_EXPONENT[COARSE_ONE] == -63);
static_assert(COARSE[COARSE_ONE + 1] == 6103515625ull << 31);  // 5^14, exact
static_assert(truncatedPowerOfFive(-1).significand == 0xCCCCCCCCCCCCCCCCull);  // 1/5 = 0.2 = 0x0.333...
static_assert(truncatedPowerOfFive(-1).exponent == -66);
static_assert(FINE[POWER_STEP - 1] == 1220703125u);  // 5^13 < 2^32

struct Product {
  uint64_t high, low;
};

// The 128-bit product, from 32-bit halves (the same code in the 32-bit and 64-bit builds).
inline Product multiply(uint64_t a, uint64_t b) {
  const uint64_t aLow = static_cast<uint32_t>(a), aHigh = a >> 32;
  const uint64_t bLow = static_cast<uint32_t>(b), bHigh = b >> 32;
  const uint64_t lowLow = aLow * bLow, lowHigh = aLow * bHigh, highLow = aHigh * bLow, highHigh = aHigh * bHigh;
  const uint64_t middle = (lowLow >> 32) + static_cast<uint32_t>(lowHigh) + static_cast<uint32_t>(highLow);
  return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32), middle << 32 | static_cast<uint32_t>(lowLow)};
}

struct ScaledPower {
  uint64_t significand;  // 5^q = (significand + d) * 2^exponent, 0 <= d < 3, significand >= 2^63
  int exponent;
};

// 5^q for SMALLEST_Q <= q <= LARGEST_Q. The coarse power C has C + c (0 <= c < 1) for 5^(14 k),
// the fine one F (shifted to fill 64 bits) is exact: (C + c) F = C F + c F < C F + 2^64.
// C F >= 2^126; its top 64 bits, or 63 bits and the next one, are the significand, and what lies
// below them adds less than 1 or 2 units: d < 2 or d < 3.
inline ScaledPower powerOfFive(int q) {
  const unsigned k = static_cast<unsigned>(q - COARSE_FROM) / POWER_STEP;
  const uint64_t fine = FINE[static_cast<unsigned>(q - COARSE_FROM) % POWER_STEP];
  const int fineShift = std::countl_zero(fine);
  const Product product = multiply(COARSE[k], fine << fineShift);
  ScaledPower power{product.high, COARSE_EXPONENT[k] - fineShift + 64};
  if (power.significand >> 63 == 0) {
    power.significand = power.significand << 1 | product.low >> 63;
    --power.exponent;
  }
  return power;
}

// ---- Rounding -----------------------------------------------------------------------------------

// The binary32 pattern nearest to n * 2^x (n > 0), ties to even.
//   (1, 0) -> 0x3F800000 (1);  (2^24 + 1, -24) -> 0x3F800000 (halfway to the next: the even one);
//   (2^24 + 3, -24) -> 0x3F800002 (halfway again: the even one is above);  (1, 128) -> 0x7F800000;
//   (1, -150) -> 0 (half the least denormal: the even one);  (3, -150) -> 0x00000002.
inline uint32_t nearestBinary32(uint64_t n, int x) {
  constexpr int LEAST_NORMAL = -126, FRACTION_BITS = 23, BELOW_KEPT = 32 - (FRACTION_BITS + 1);
  const int shift = std::countl_zero(n);  // move the highest bit to 63
  n <<= shift;
  const int e = 63 + x - shift;  // 2^e <= the value < 2^(e + 1)
  if (e > 127) return INFINITY_BITS;
  if (e < LEAST_NORMAL - (FRACTION_BITS + 1)) return 0;  // below half the least denormal
  // The 32 highest bits decide, and of the rest only whether one is not 0.
  uint32_t top = static_cast<uint32_t>(n >> 32);
  bool below = static_cast<uint32_t>(n) != 0;
  if (e < LEAST_NORMAL) {  // a denormal keeps fewer bits: move them down, and note what falls off
    const int fewer = LEAST_NORMAL - e;  // 1 .. 24
    below = below || (top << (32 - fewer)) != 0;
    top >>= fewer;
  }
  uint32_t kept = top >> BELOW_KEPT;
  const uint32_t rest = top & ((1u << BELOW_KEPT) - 1), half = 1u << (BELOW_KEPT - 1);
  if (rest > half || (rest == half && (below || (kept & 1) != 0))) ++kept;
  // A normal kept value has its leading bit at 2^23, which adds one to the exponent field; a
  // carry out of it (or out of the largest denormal) moves on to the next exponent, and from the
  // largest finite value to infinity.
  if (e < LEAST_NORMAL) return kept;
  return (static_cast<uint32_t>(e - LEAST_NORMAL) << FRACTION_BITS) + kept;
}

}  // namespace

uint32_t nearestFloatMagnitude(const DecimalNumber& number) {
  const SignificantDigits start(number);
  SignificantDigits digits = start;  // a copy whose address never leaves: kept in registers
  if (digits.atEnd()) return 0;
  const int64_t lead = digits.leadExponent();
  if (lead >= SURELY_INFINITE_LEAD) return INFINITY_BITS;
  if (lead <= SURELY_ZERO_LEAD) return 0;

  uint64_t w = 0;
  int taken = 0;
  for (; taken < ESTIMATE_DIGITS && !digits.atEnd(); ++taken) w = w * 10 + digits.take();
  const int q = static_cast<int>(lead) - taken + 1;

  const ScaledPower power = powerOfFive(q);
  const int z = std::countl_zero(w);
  const Product product = multiply(w << z, power.significand);
  const uint64_t n = product.high >> 1;
  const int x = 65 + power.exponent + q - z;
  const uint32_t low = nearestBinary32(n, x);
  const uint32_t high = nearestBinary32(n + SPREAD, x);
  return low == high ? low : nearerNeighbour(number, low);
}
