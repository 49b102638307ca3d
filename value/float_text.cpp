#include "value/float_text.h"

#include <array>
#include <bit>
#include <cstddef>
#include <limits>

#include "value/float_class.h"

// The FLT field's text conversion in both directions. No windows.h, no allocation, no
// floating-point environment left changed.
//
// floatToText
//   0x3F800000 -> "1", 0x5A800000 -> "18014398509481984", 0x3DCCCCCD -> "0.1000000014901161",
//   0x3C23D70A -> "0.009999999776482584" (rounded up), 0x2EDBE6FF -> "0.0000000001000000013351432",
//   0x2681B424 -> "9.0000003502e-16", 0x7F7FFFFF -> "3.4028234663e+38", 0x3F000000 -> "0.5".
//
// The scaled path needs IEEE double arithmetic rounded toward +inf (k >= 0) or toward -inf
// (k < 0). It is done here without touching the rounding mode: every product or quotient is
// formed with the ordinary round-to-nearest operation, its exact error is computed with Dekker's
// product (Veltkamp split, no fused operations), and when the nearest result lies on the wrong
// side of the exact one, it moves one unit in the last place in the required direction. That is
// exactly the directed-rounded result, the same in the native and the i686 SSE build. It relies
// on the default round-to-nearest mode of SSE, which this program never changes.
//
// Exactness of P = 10^|k|, a choice the rounding rules leave open: P is the exact power of ten rounded to
// double in the required direction (up for k >= 0, down for k < 0), never one unit beyond that;
// powers up to 10^22 are exact doubles and are used as they are. Consequences: 0.5 shows as
// "0.5" and 2.5 as "2.5". The value nearest to 1e-15 (0x26901D7D) shows as
// "0.000000000000001000000003627494": 10^31 is not a double, and the least double above it
// already lifts x * P past ...36274938 (the "...493" text would need a P below 10^31, which the
// rule "never below the exact power when k >= 0" forbids). The table below is derived at compile
// time from the exact powers (big-integer arithmetic), not typed in.

namespace {

// ---- Powers of ten, rounded to double at compile time ------------------------------------------

// k = 16 - n ranges over -22 .. 54 for zero and normal binary32 values.
constexpr unsigned MAX_POWER_UP = 54;
constexpr unsigned MAX_POWER_DOWN = 22;

enum class Rounding { Up, Down };

// 10^k as an unsigned integer of 8 x 32 bits (10^54 < 2^180), rounded to the 53-bit double
// significand in the given direction.
constexpr double roundedPowerOfTen(unsigned k, Rounding rounding) {
  constexpr int LIMBS = 8;
  uint32_t limb[LIMBS] = {1, 0, 0, 0, 0, 0, 0, 0};
  for (unsigned i = 0; i < k; ++i) {
    uint64_t carry = 0;
    for (uint32_t& l : limb) {
      const uint64_t v = uint64_t{l} * 10 + carry;
      l = static_cast<uint32_t>(v);
      carry = v >> 32;
    }
  }
  auto bit = [&limb](int i) -> uint64_t { return i < 0 ? 0 : (limb[i / 32] >> (i % 32)) & 1u; };
  int top = LIMBS * 32 - 1;
  while (bit(top) == 0) --top;
  uint64_t significand = 0;
  for (int i = top; i > top - 53; --i) significand = significand * 2 + bit(i);
  bool inexact = false;
  for (int i = top - 53; i >= 0; --i) inexact = inexact || bit(i) != 0;
  int exponent = top;  // the value is significand * 2^(top - 52)
  if (inexact && rounding == Rounding::Up) {
    if (++significand == uint64_t{1} << 53) {
      significand >>= 1;
      ++exponent;
    }
  }
  return std::bit_cast<double>((static_cast<uint64_t>(exponent + 1023) << 52) |
                               (significand & ((uint64_t{1} << 52) - 1)));
}

template <unsigned COUNT>
constexpr std::array<double, COUNT + 1> powerTable(Rounding rounding) {
  std::array<double, COUNT + 1> table{};
  for (unsigned k = 0; k <= COUNT; ++k) table[k] = roundedPowerOfTen(k, rounding);
  return table;
}

// P for k >= 0: never below 10^k. P for k < 0: never above 10^|k| (and exact up to 10^22).
constexpr auto POWER_UP = powerTable<MAX_POWER_UP>(Rounding::Up);
constexpr auto POWER_DOWN = powerTable<MAX_POWER_DOWN>(Rounding::Down);

static_assert(POWER_UP[0] == 1.0 && POWER_UP[1] == 10.0 && POWER_UP[16] == 1e16);
static_assert(POWER_UP[22] == 1e22 && POWER_DOWN[22] == 1e22);  // still exact
// 10^23 is not a double: the nearest double (the literal) is below it, so P rounds up past it.
static_assert(POWER_UP[23] > 1e23 && POWER_UP[23] - 1e23 == 16777216.0);
static_assert(POWER_UP[54] >= 1e54 && POWER_UP[38] >= 1e38 && POWER_UP[45] >= 1e45);

constexpr double TEN_TO_16 = 1e16;  // exact

// ---- Decimal exponent estimate -----------------------------------------------------------------

// n = e * log10(2) in double, rounded to the nearest integer, ties to even; one entry per biased
// exponent field 1 .. 254 (e = field - 127).
constexpr double LOG10_2 = 0.30102999566398119521373889472449302676818988146211;

constexpr int roundToNearestEven(double v) {
  int whole = static_cast<int>(v);  // toward zero
  const double rest = v - whole;    // exact
  if (rest > 0.5 || (rest == 0.5 && whole % 2 != 0)) ++whole;
  if (rest < -0.5 || (rest == -0.5 && whole % 2 != 0)) --whole;
  return whole;
}

constexpr std::array<int8_t, 255> makeExponentEstimates() {
  std::array<int8_t, 255> table{};
  for (int field = 1; field <= 254; ++field)
    table[field] = static_cast<int8_t>(roundToNearestEven((field - 127) * LOG10_2));
  return table;
}
constexpr auto DECIMAL_EXPONENT_ESTIMATE = makeExponentEstimates();
static_assert(DECIMAL_EXPONENT_ESTIMATE[127] == 0 && DECIMAL_EXPONENT_ESTIMATE[1] == -38 &&
              DECIMAL_EXPONENT_ESTIMATE[254] == 38 && DECIMAL_EXPONENT_ESTIMATE[127 + 53] == 16);

// ---- Directed rounding from round-to-nearest plus the exact error --------------------------------

struct Halves {
  double high, low;
};

// Veltkamp split: a = high + low exactly, each half fits in 26 bits.
inline Halves split(double a) {
  const double c = 134217729.0 * a;  // 2^27 + 1
  const double high = c - (c - a);
  return {high, a - high};
}

// Dekker: the exact a * b - p, for p = the nearest double to a * b (no overflow or underflow here).
inline double productError(double a, double b, double p) {
  const Halves x = split(a), y = split(b);
  return ((x.high * y.high - p) + x.high * y.low + x.low * y.high) + x.low * y.low;
}

inline double nextUp(double positive) {
  return std::bit_cast<double>(std::bit_cast<uint64_t>(positive) + 1);
}
inline double nextDown(double positive) {
  return std::bit_cast<double>(std::bit_cast<uint64_t>(positive) - 1);
}

// a * b rounded toward +inf (a, b > 0).
inline double multiplyUp(double a, double b) {
  const double p = a * b;
  return productError(a, b, p) > 0 ? nextUp(p) : p;
}

// a * b rounded toward -inf (a, b > 0).
inline double multiplyDown(double a, double b) {
  const double p = a * b;
  return productError(a, b, p) < 0 ? nextDown(p) : p;
}

// a / b rounded toward -inf (a, b > 0). The sign of the remainder a - q * b decides: q * b is
// h + l exactly, a - h is exact (Sterbenz: h is within a factor 2 of a), and (a - h) - l keeps
// the sign of the exact remainder.
inline double divideDown(double a, double b) {
  const double q = a / b;
  const double h = q * b;
  const double l = productError(q, b, h);
  return (a - h) - l < 0 ? nextDown(q) : q;
}

// ---- Digits ------------------------------------------------------------------------------------

constexpr char DIGIT_PAIRS[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Nine digits of v < 10^9, with leading zeros.
inline void writeNineDigits(uint32_t v, char* out) {
  const uint32_t first = v / 100000000;
  uint32_t rest = v - first * 100000000;
  out[0] = static_cast<char>('0' + first);
  for (int i = 7; i > 0; i -= 2) {
    const uint32_t pair = rest % 100;
    rest /= 100;
    out[i] = DIGIT_PAIRS[2 * pair];
    out[i + 1] = DIGIT_PAIRS[2 * pair + 1];
  }
}

// Eighteen digits of v < 10^18, with leading zeros.
inline void writeEighteenDigits(uint64_t v, char* out) {
  const uint64_t high = v / 1000000000;
  writeNineDigits(static_cast<uint32_t>(high), out);
  writeNineDigits(static_cast<uint32_t>(v - high * 1000000000), out + 9);
}

inline char* copyChars(const char* from, const char* to, char* out) {
  while (from < to) *out++ = *from++;
  return out;
}

inline char* trimZeros(char* end, const char* keep) {
  while (end > keep && end[-1] == '0') --end;
  return end;
}

}  // namespace

unsigned floatToText(uint32_t bits, char* out) {
  char* p = out;
  if ((bits & ~FLOAT_SIGN_MASK) == 0) {  // 0x00000000 and 0x80000000
    *p++ = '0';
    *p = '\0';
    return 1;
  }
  const unsigned field = (bits & FLOAT_EXPONENT_MASK) >> 23;
  if (field == 0 || field == 0xFF) {  // denormals, infinities, NaN: not for this function, but
    const char* name = floatClassName(bits);  // named rather than misread
    while (*name != '\0') *p++ = *name++;
    *p = '\0';
    return static_cast<unsigned>(p - out);
  }
  if ((bits & FLOAT_SIGN_MASK) != 0) *p++ = '-';

  const uint32_t significand = (bits & FLOAT_FRACTION_MASK) | 0x00800000u;  // x = s * 2^(field-150)
  int n = DECIMAL_EXPONENT_ESTIMATE[field];
  char digits[18];

  // Integer path: 0 <= n <= 15 and x has no fractional part. Then x < 10^(n+1).
  if (n >= 0 && n <= 15) {
    const int shift = static_cast<int>(field) - 150;
    uint64_t whole = 0;
    bool integral = false;
    if (shift >= 0) {
      whole = uint64_t{significand} << shift;
      integral = true;
    } else if (shift > -24 && (significand & ((1u << -shift) - 1)) == 0) {
      whole = significand >> -shift;
      integral = true;
    }
    if (integral) {
      writeEighteenDigits(whole, digits);
      const char* first = digits + 18 - (n + 1);
      if (*first == '0') ++first;
      p = copyChars(first, digits + 18, p);
      *p = '\0';
      return static_cast<unsigned>(p - out);
    }
  }

  // Scaled path: y = x * 10^k in [10^16, 10^17), rounded up for k >= 0 and down for k < 0.
  const double x = static_cast<double>(std::bit_cast<float>(bits & ~FLOAT_SIGN_MASK));
  const int k = 16 - n;
  double y;
  if (k >= 0) {
    y = multiplyUp(x, POWER_UP[k]);
    if (y < TEN_TO_16) {
      y = multiplyUp(y, 10.0);
      --n;
    }
  } else {
    y = divideDown(x, POWER_DOWN[-k]);
    if (y < TEN_TO_16) {
      y = multiplyDown(y, 10.0);
      --n;
    }
  }
  writeEighteenDigits(static_cast<uint64_t>(y), digits);
  const char* d = digits + 1;  // d[0] .. d[16] are d1 .. d17; digits[0] is always '0'

  if (n >= 0 && n <= 16) {  // fixed notation, 17 significant digits
    p = copyChars(d, d + n + 1, p);
    char* point = p;
    *p++ = '.';
    p = copyChars(d + n + 1, d + 17, p);
    p = trimZeros(p, point);
    if (p - 1 == point) p = point;
  } else if (n < 0 && n >= -15) {  // fixed notation, 16 significant digits
    *p++ = '0';
    *p++ = '.';
    for (int i = -n - 1; i > 0; --i) *p++ = '0';
    p = copyChars(d, d + 16, p);
    p = trimZeros(p, out);  // d1 is not '0', so this stops within the digits
  } else {  // exponent notation, 11 significant digits, cut
    *p++ = d[0];
    char* point = p;
    *p++ = '.';
    p = copyChars(d + 1, d + 11, p);
    p = trimZeros(p, point + 2);
    *p++ = 'e';
    *p++ = n < 0 ? '-' : '+';
    const int magnitude = n < 0 ? -n : n;
    if (magnitude >= 10) *p++ = static_cast<char>('0' + magnitude / 10);
    *p++ = static_cast<char>('0' + magnitude % 10);
  }
  *p = '\0';
  return static_cast<unsigned>(p - out);
}

// ---- textToFloat -------------------------------------------------------------------------------
//
//   "" -> 0, "." -> 0, "e5" -> 0, "-0" -> 0x80000000, "-." -> 0x80000000, "+7" -> 0x40E00000,
//   "-.5" -> 0xBF000000, "0.1" -> 0x3DCCCCCD, "1.5e+2" -> 0x43160000, "16777217" -> 0x4B800000,
//   "3.5e38" -> 0x7F800000, "1e-45" -> 0x00000001, "1e-46" -> 0,
//   "1e4294967296" -> 0x7F800000 (the exponent saturates at 4294967295), "1e-4294967296" -> 0;
//   rejected: "1e", "1e-", "-", "+", "1.2.3", "1e5e5", "1e5.5", " 1", "1,5", "--1", "+-1", "0x10".
//
// The result is that of the defining conversion: in x87 extended precision (64-bit
// significand), rounding to nearest after every step (m = m * 10 + digit; f = (f + digit) / 10
// from the last fraction digit; m = m + f; m times or divided by ten E times; the sign; one
// rounding to binary32). Two faults of the original are mended: the exponent count saturates at
// 2^32 - 1 instead of wrapping ("1e4294967296" was 1, now +inf), and the exponent loop ends as
// soon as the result is settled instead of running up to four billion times.
//
// definedMagnitude() performs those steps, with shortcuts that cannot change any result:
//  - integer digits are gathered in a 64-bit integer while m * 10 + digit stays below 2^64: such
//    steps are exact in extended precision too; trailing fraction zeros leave f at exactly 0;
//  - the exponent loop stops once further steps cannot change the binary32 result: m <= 2^-150
//    while dividing (m can only shrink, and it already rounds to zero), m >= 2^128 - 2^103 while
//    multiplying (m can only grow, and it already rounds to infinity), and of course at 0 and
//    infinity. So "1e4294967295" and "1e-4294967295" cost about as much as "1e39" and "1e-46".
//
// fastMagnitude() usually gets the same answer in a fraction of the time, and says when it cannot
// be sure; then definedMagnitude() decides. The argument, for texts of at most 64 digits:
//  - Let D be the exact decimal value of the digits and the exponent. Every step of the defining
//    conversion rounds to nearest with a relative error of at most u = 2^-64, and every quantity
//    is non-negative, so (Horner's rule) its extended result is D (1 + phi) with
//    |phi| <= gamma(N) = N u / (1 - N u), N = 2 L + 1 + E (L digits, E exponent steps), as long as
//    nothing leaves the normal extended range (where it would only go further in the same
//    direction: to 0 or infinity).
//  - D >= 10^40: even with E = 2^32 - 1 steps, |phi| < 2^-31, so the result is above
//    2^128 - 2^103: infinity. D < 10^-46: likewise below 2^-150: zero. D = 0: zero.
//  - Otherwise E <= 128 and N <= 257. A = W * 10^q, W the first 19 significant digits, costs at
//    most 3 roundings, and the digits cut off W add less than 10^-18 relatively. So the defined
//    result lies within A (1 +- 1.6e-17). If A (1 - 2^-54) and A (1 + 2^-54) (2^-54 = 5.5e-17)
//    round to the same binary32 value, that is the result; otherwise the slow path decides. That
//    happens only within about 2^-30 of a halfway point between two binary32 values.

namespace {

struct TextLayout {
  // Offsets from the start of the text.
  size_t integerBegin = 0, integerEnd = 0;    // mantissa digits before the point or marker
  size_t fractionBegin = 0, fractionEnd = 0;  // digits after the point (empty without a point)
  size_t exponentBegin = 0, exponentEnd = 0;  // digits after the marker and its sign
  bool negative = false, exponentNegative = false;
};

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The acceptance pass: which texts are numbers at all. Returns the position where it ended: the
// end of the text when the text is accepted, else the character that makes it no number (a
// marker without exponent digits after it counts as that marker), which is never the end.
size_t acceptFloatText(const char* text, TextLayout* layout) {
  size_t i = 0;
  if (text[0] == '+' || text[0] == '-') {
    layout->negative = text[0] == '-';
    if (text[1] == '\0') return 0;  // a lone sign
    i = 1;
  }
  layout->integerBegin = i;
  size_t point = 0, marker = 0;
  bool hasPoint = false, hasMarker = false;
  for (;; ++i) {
    const char c = text[i];
    if (isDigit(c)) continue;
    if (c == '.') {
      if (hasPoint || hasMarker) return i;
      hasPoint = true;
      point = i;
    } else if (c == 'e' || c == 'E') {
      if (hasMarker) return i;
      hasMarker = true;
      marker = i;
      if (text[i + 1] == '\0') return marker;
      if (text[i + 1] == '+' || text[i + 1] == '-') {
        layout->exponentNegative = text[i + 1] == '-';
        ++i;
        if (text[i + 1] == '\0') return marker;
      }
      layout->exponentBegin = i + 1;
    } else if (c == '\0') {
      break;
    } else {
      return i;
    }
  }
  const size_t end = i;
  const size_t mantissaEnd = hasMarker ? marker : end;
  layout->integerEnd = hasPoint ? point : mantissaEnd;
  layout->fractionBegin = hasPoint ? point + 1 : mantissaEnd;
  layout->fractionEnd = mantissaEnd;
  if (!hasMarker) layout->exponentBegin = end;
  layout->exponentEnd = end;
  return end;
}

constexpr uint32_t MAX_EXPONENT_COUNT = 0xFFFFFFFFu;

// The exponent digits as an unsigned count that saturates at 2^32 - 1.
uint32_t exponentCount(const char* text, const TextLayout& t) {
  uint32_t count = 0;
  for (const char* e = text + t.exponentBegin; e < text + t.exponentEnd; ++e) {
    const uint32_t value = static_cast<uint32_t>(*e - '0');
    count = count > (MAX_EXPONENT_COUNT - value) / 10 ? MAX_EXPONENT_COUNT : count * 10 + value;
  }
  return count;
}

constexpr uint64_t MAX_EXACT_ACCUMULATOR = (UINT64_MAX - 9) / 10;  // then m * 10 + 9 < 2^64

// Once m reaches these while the exponent is applied, its binary32 rounding is settled.
constexpr long double ROUNDS_TO_INFINITY = 0x1p128L - 0x1p103L;  // halfway past FLT_MAX
constexpr long double ROUNDS_TO_ZERO = 0x1p-150L;                // halfway to the least denormal
constexpr long double EXTENDED_INFINITY = std::numeric_limits<long double>::infinity();

// binary32 bits of a non-negative extended value: one rounding, to nearest, ties to even.
inline uint32_t binary32Bits(long double m) { return std::bit_cast<uint32_t>(static_cast<float>(m)); }

// The defining conversion of the magnitude (the sign is applied by the caller: rounding to
// nearest is symmetric). Runs with the x87 unit at 64-bit precision, rounding to nearest.
uint32_t definedMagnitude(const char* text, const TextLayout& t, uint32_t count) {
  // 1. m = m * 10 + digit over the integer digits.
  const char* digit = text + t.integerBegin;
  const char* const integerEnd = text + t.integerEnd;
  uint64_t whole = 0;
  for (; digit < integerEnd && whole <= MAX_EXACT_ACCUMULATOR; ++digit)
    whole = whole * 10 + static_cast<unsigned>(*digit - '0');
  long double m = static_cast<long double>(whole);  // exact: 64-bit significand
  for (; digit < integerEnd; ++digit) m = m * 10 + static_cast<int>(*digit - '0');

  // 2. f = (f + digit) / 10 from the last fraction digit to the first; m = m + f.
  const char* const fractionBegin = text + t.fractionBegin;
  const char* fraction = text + t.fractionEnd;
  while (fraction > fractionBegin && fraction[-1] == '0') --fraction;
  if (fraction > fractionBegin) {
    long double f = 0;
    while (fraction > fractionBegin) {
      --fraction;
      f = (f + static_cast<int>(*fraction - '0')) / 10;
    }
    m = m + f;
  }

  // 3. The exponent, one rounding per step, until the binary32 result is settled.
  if (t.exponentNegative) {
    for (; count != 0 && m > ROUNDS_TO_ZERO && m != EXTENDED_INFINITY; --count) m = m / 10;
  } else {
    for (; count != 0 && m < ROUNDS_TO_INFINITY && m != 0; --count) m = m * 10;
  }
  return binary32Bits(m);
}

constexpr size_t MAX_FAST_DIGITS = 64;
constexpr int SIGNIFICANT_DIGITS = 19;            // W < 10^19 < 2^64
constexpr int64_t SURELY_INFINITE_FROM = 40;      // D >= 10^40
constexpr int64_t SURELY_ZERO_UP_TO = -47;        // D < 10^-46
constexpr long double FAST_MARGIN = 0x1p-54L;     // > 1.6e-17, the bound above
constexpr uint32_t INFINITY_BITS = FLOAT_EXPONENT_MASK;
constexpr long double TEN_TO_27 = 1e27L;          // 2^27 * 5^27, 5^27 < 2^64: exact

constexpr std::array<long double, 27> makeExtendedPowers() {
  std::array<long double, 27> table{};
  long double p = 1;
  for (long double& entry : table) {
    entry = p;
    p *= 10;  // exact up to 10^27
  }
  return table;
}
constexpr auto EXTENDED_POWER = makeExtendedPowers();

// The binary32 magnitude when it can be told without the step-by-step conversion (see above);
// false when the text is too long or the value too close to a halfway point.
bool fastMagnitude(const char* text, const TextLayout& t, uint32_t count, uint32_t* bits) {
  const size_t digits = (t.integerEnd - t.integerBegin) + (t.fractionEnd - t.fractionBegin);
  if (digits > MAX_FAST_DIGITS) return false;

  // D = (W + tail) * 10^q, W of at most 19 significant digits, 0 <= tail < 1.
  uint64_t w = 0;
  int significant = 0;
  int64_t q = 0;
  for (const char* d = text + t.integerBegin; d < text + t.integerEnd; ++d) {
    if (significant == 0 && *d == '0') continue;
    if (significant < SIGNIFICANT_DIGITS) {
      w = w * 10 + static_cast<unsigned>(*d - '0');
      ++significant;
    } else {
      ++q;
    }
  }
  for (const char* d = text + t.fractionBegin; d < text + t.fractionEnd && significant < SIGNIFICANT_DIGITS; ++d) {
    --q;
    if (significant == 0 && *d == '0') continue;
    w = w * 10 + static_cast<unsigned>(*d - '0');
    ++significant;
  }
  if (w == 0) {
    *bits = 0;
    return true;
  }
  q += t.exponentNegative ? -int64_t{count} : int64_t{count};
  const int64_t decimalExponent = q + significant - 1;  // 10^decimalExponent <= D
  if (decimalExponent >= SURELY_INFINITE_FROM) {
    *bits = INFINITY_BITS;
    return true;
  }
  if (decimalExponent <= SURELY_ZERO_UP_TO) {
    *bits = 0;
    return true;
  }
  // Here |q| <= 65 and count <= 128.
  long double a = static_cast<long double>(w);
  for (; q >= 27; q -= 27) a *= TEN_TO_27;
  for (; q <= -27; q += 27) a /= TEN_TO_27;
  const int rest = static_cast<int>(q);  // -26 .. 26
  if (rest > 0) a *= EXTENDED_POWER[static_cast<size_t>(rest)];
  if (rest < 0) a /= EXTENDED_POWER[static_cast<size_t>(-rest)];
  const uint32_t low = binary32Bits(a - a * FAST_MARGIN);
  const uint32_t high = binary32Bits(a + a * FAST_MARGIN);
  if (low != high) return false;
  *bits = low;
  return true;
}

#if (defined(__i386__) || defined(__x86_64__)) && defined(__GNUC__)
// x87 control word: precision control (bits 8-9, 11 = 64-bit significand) and rounding control
// (bits 10-11, 00 = to nearest). A thread may start with 53-bit precision (Windows, Wine).
constexpr uint16_t X87_PRECISION_AND_ROUNDING = 0x0F00;
constexpr uint16_t X87_EXTENDED_NEAREST = 0x0300;
#define NUMVUE_X87_CONTROL 1
#endif

// The conversion of an accepted text, with the x87 unit in the state that it needs.
uint32_t convertFloatText(const char* text, const TextLayout& t) {
#ifdef NUMVUE_X87_CONTROL
  uint16_t saved;
  asm volatile("fnstcw %0" : "=m"(saved));
  const uint16_t wanted =
      static_cast<uint16_t>((saved & ~X87_PRECISION_AND_ROUNDING) | X87_EXTENDED_NEAREST);
  // The text pointer passes through the instruction, so every digit (and every operation on
  // them) is read after the new control word is in force.
  if (wanted != saved) asm volatile("fldcw %1" : "+r"(text) : "m"(wanted));
#endif
  const uint32_t count = exponentCount(text, t);
  uint32_t bits;
  if (!fastMagnitude(text, t, count, &bits)) bits = definedMagnitude(text, t, count);
  if (t.negative) bits |= FLOAT_SIGN_MASK;
#ifdef NUMVUE_X87_CONTROL
  // The result is an input: everything it is made of is done before the old control word returns.
  if (wanted != saved) asm volatile("fldcw %0" : : "m"(saved), "m"(bits));
#endif
  return bits;
}

}  // namespace

TextReading floatReading(const char* text) {
  TextLayout layout;
  TextReading reading;
  reading.length = acceptFloatText(text, &layout);
  if (text[reading.length] != '\0') return reading;
  reading.hasDigit = layout.integerEnd > layout.integerBegin || layout.fractionEnd > layout.fractionBegin;
  reading.value = convertFloatText(text, layout);
  return reading;
}

bool textToFloat(const char* text, uint32_t* bits) {
  const TextReading reading = floatReading(text);
  if (text[reading.length] != '\0') return false;
  *bits = reading.value;
  return true;
}
