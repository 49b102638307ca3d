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
//     V = (W + t) * 10^q with 0 <= t < 1 (t = 0 unless a non-zero digit was cut off). From
//     -46 <= lead <= 38 and 1 to 19 digits: -64 <= q <= 38.
//  3. 10^q = 5^q * 2^q, and 5^q = (S + d) * 2^b with S in [2^63, 2^64) and 0 <= d < 3 (d = 0 for
//     0 <= q <= 27, where 5^q has at most 64 bits): powerOfFive() below. With W normalised,
//     W' = W * 2^z in [2^63, 2^64) (z <= 4 when digits were cut: W >= 10^18 > 2^59):
//        V = (W' + t') (S + d) * 2^(b + q - z),  t' = t * 2^z < 16.
//     The 128-bit product W' S = H * 2^64 + L (H >= 2^62), and
//        (W' + t') (S + d) = W' S + W' d + t' S + t' d < W' S + 3 * 2^64 + 16 * 2^64 + 48,
//     so with n = floor(H / 2) and x = 65 + b + q - z:
//        n * 2^x <= V < (n + 3) * 2^x    when nothing was cut (t' = 0),
//        n * 2^x <= V < (n + 11) * 2^x   when digits were cut.
//  4. Rounding to nearest is monotonic: when n * 2^x and the upper bound round to the same binary32
//     value, V rounds to it too. They are 3 or 11 units apart out of n >= 2^61, less than a
//     millionth of a unit in the last place of binary32, so they round to neighbouring patterns
//     at most, and differ only when a halfway point between two binary32 values lies between
//     them: about one number in 2^34. Then V is compared with that halfway point exactly.
//  5. Nothing cut and 0 <= q <= 27: the product is exact, V = (H * 2^64 + L) * 2^(x - 65), and it
//     rounds directly (L and the lowest bit of H only tell whether anything lies below n).
//
//   "3.62932464e8": W = 362932464, q = 0, exact: 0x4DAD0F48 (the halfway point 362932448 +- 16
//   is 32 away). "1.59705365e7": W = 159705365, q = -1, not exact: n * 2^x lies just below
//   15970536.5 and rounds to 0x4B73B0E8, the upper bound just above it to 0x4B73B0E9; the exact
//   comparison finds V on the halfway point, and the even pattern 0x4B73B0E8 wins.

namespace {

constexpr uint32_t INFINITY_BITS = FLOAT_EXPONENT_MASK;
constexpr int64_t SURELY_INFINITE_LEAD = 39;  // V >= 10^39
constexpr int64_t SURELY_ZERO_LEAD = -47;     // V < 10^-46
constexpr int ESTIMATE_DIGITS = 19;           // W < 10^19 < 2^64
constexpr int SMALLEST_Q = (SURELY_ZERO_LEAD + 1) - (ESTIMATE_DIGITS - 1);
constexpr int LARGEST_Q = SURELY_INFINITE_LEAD - 1;
static_assert(SMALLEST_Q == -64 && LARGEST_Q == 38);
constexpr int LARGEST_EXACT_POWER_OF_FIVE = 27;  // 5^27 < 2^64 < 5^28
constexpr uint64_t SPREAD_EXACT_DIGITS = 3;      // the bounds of step 3
constexpr uint64_t SPREAD_CUT_DIGITS = 11;

// ---- Powers of five ---------------------------------------------------------------------------
//
// 5^q = 5^(16 k) * 5^r with r = q - 16 k in 0..15: seven truncated coarse powers 5^-64, 5^-48,
// ..., 5^32 and sixteen exact fine ones, made at compile time from exact integers.
constexpr int POWER_STEP = 16;
constexpr int floorStep(int q) { return q >= 0 ? q / POWER_STEP : -((-q + POWER_STEP - 1) / POWER_STEP); }
constexpr int SMALLEST_STEP = floorStep(SMALLEST_Q), LARGEST_STEP = floorStep(LARGEST_Q);
constexpr int COARSE_COUNT = LARGEST_STEP - SMALLEST_STEP + 1;
static_assert(SMALLEST_STEP == -4 && LARGEST_STEP == 2);

using TableInteger = WideInteger<8>;  // 2^212 / 5^64 needs 7 limbs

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
  for (int i = 0; i < COARSE_COUNT; ++i) table[i] = truncatedPowerOfFive((SMALLEST_STEP + i) * POWER_STEP).significand;
  return table;
}
constexpr std::array<int16_t, COARSE_COUNT> makeCoarseExponents() {
  std::array<int16_t, COARSE_COUNT> table{};
  for (int i = 0; i < COARSE_COUNT; ++i)
    table[i] = static_cast<int16_t>(truncatedPowerOfFive((SMALLEST_STEP + i) * POWER_STEP).exponent);
  return table;
}
constexpr std::array<uint64_t, POWER_STEP> makeFine() {
  std::array<uint64_t, POWER_STEP> table{};
  uint64_t power = 1;
  for (uint64_t& entry : table) {
    entry = power;
    power *= 5;
  }
  return table;
}
constexpr auto COARSE = makeCoarse();
constexpr auto COARSE_EXPONENT = makeCoarseExponents();
constexpr auto FINE = makeFine();

static_assert(COARSE[-SMALLEST_STEP] == uint64_t{1} << 63 && COARSE_EXPONENT[-SMALLEST_STEP] == -63);  // 5^0
static_assert(COARSE[1 - SMALLEST_STEP] == 152587890625ull << 26);                                   // 5^16, exact
static_assert(truncatedPowerOfFive(-1).significand == 0xCCCCCCCCCCCCCCCCull);  // 1/5 = 0.2 = 0x0.333...
static_assert(truncatedPowerOfFive(-1).exponent == -66);
static_assert(FINE[15] == 30517578125ull);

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

// 5^q for SMALLEST_Q <= q <= LARGEST_Q. The coarse power C has C + c (0 <= c < 1) for 5^(16 k),
// the fine one F is exact: (C + c) F = C F + c F < C F + 2^64. C F >= 2^126; its top 64 bits, or
// 63 bits and the next one, are the significand, and what lies below them adds less than 1 or 2
// units: d < 2 or d < 3. For 0 <= q <= 27, C and F are exact and so is their product, which has
// at most 64 bits from its highest one down: d = 0.
inline ScaledPower powerOfFive(int q) {
  const int step = floorStep(q);
  const uint64_t fine = FINE[static_cast<unsigned>(q - step * POWER_STEP)];
  const int fineShift = std::countl_zero(fine);
  const Product product = multiply(COARSE[static_cast<unsigned>(step - SMALLEST_STEP)], fine << fineShift);
  ScaledPower power{product.high, COARSE_EXPONENT[static_cast<unsigned>(step - SMALLEST_STEP)] - fineShift + 64};
  if (power.significand >> 63 == 0) {
    power.significand = power.significand << 1 | product.low >> 63;
    --power.exponent;
  }
  return power;
}

// ---- Rounding -----------------------------------------------------------------------------------

// The binary32 pattern nearest to (n + s) * 2^x, ties to even, where s = 0, or 0 < s < 1 when
// `below` says that something lies below n. n >= 2^25, so that s stays below the rounding point.
//   (2^62, false, -62) -> 0x3F800000 (1);  (2^62 + 2^38, false, -62) -> 0x3F800000 (halfway to the
//   next, even);  the same with `below` -> 0x3F800001;  (2^62, false, 66) -> 0x7F800000 (2^128).
inline uint32_t nearestBinary32(uint64_t n, bool below, int x) {
  if (n >> 63 != 0) {  // keep the top bit at 62 or lower: every shift below stays under 64
    below = below || (n & 1) != 0;
    n >>= 1;
    ++x;
  }
  const int top = 63 - std::countl_zero(n);
  const int e = top + x;  // 2^e <= the value < 2^(e + 1)
  if (e > 127) return INFINITY_BITS;
  if (e < -150) return 0;  // below half the least denormal
  constexpr int LEAST_NORMAL = -126, DENORMAL_PLACE = -149, FRACTION_BITS = 23;
  const int place = e - FRACTION_BITS > DENORMAL_PLACE ? e - FRACTION_BITS : DENORMAL_PLACE;  // of the last bit kept
  const int shift = place - x;  // 2 .. 63
  uint64_t kept = n >> shift;
  const uint64_t rest = n & ((uint64_t{1} << shift) - 1), half = uint64_t{1} << (shift - 1);
  if (rest > half || (rest == half && (below || (kept & 1) != 0))) ++kept;
  // A normal kept value has its leading bit at 2^23, which adds one to the exponent field; a
  // carry out of it (or out of the largest denormal) moves on to the next exponent, and from the
  // largest finite value to infinity.
  if (e < LEAST_NORMAL) return static_cast<uint32_t>(kept);
  return (static_cast<uint32_t>(e - LEAST_NORMAL) << FRACTION_BITS) + static_cast<uint32_t>(kept);
}

}  // namespace

uint32_t nearestFloatMagnitude(const DecimalNumber& number) {
  SignificantDigits digits(number);
  if (digits.atEnd()) return 0;
  const int64_t lead = digits.leadExponent();
  if (lead >= SURELY_INFINITE_LEAD) return INFINITY_BITS;
  if (lead <= SURELY_ZERO_LEAD) return 0;

  uint64_t w = 0;
  int taken = 0;
  for (; taken < ESTIMATE_DIGITS && !digits.atEnd(); ++taken) w = w * 10 + digits.take();
  const bool cut = !digits.restIsZero();
  const int q = static_cast<int>(lead) - taken + 1;

  const ScaledPower power = powerOfFive(q);
  const int z = std::countl_zero(w);
  const Product product = multiply(w << z, power.significand);
  const uint64_t n = product.high >> 1;
  const int x = 65 + power.exponent + q - z;
  if (!cut && q >= 0 && q <= LARGEST_EXACT_POWER_OF_FIVE)
    return nearestBinary32(n, (product.high & 1) != 0 || product.low != 0, x);
  const uint32_t low = nearestBinary32(n, false, x);
  const uint32_t high = nearestBinary32(n + (cut ? SPREAD_CUT_DIGITS : SPREAD_EXACT_DIGITS), false, x);
  return low == high ? low : nearerNeighbour(number, low);
}
