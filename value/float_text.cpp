#include "value/float_text.h"

#include <array>
#include <bit>
#include <cstddef>

#include "value/float_class.h"
#include "value/float_nearest.h"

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
//   "3.62932464e8" -> 0x4DAD0F48, "1.59705365e7" -> 0x4B73B0E8, "3.5e38" -> 0x7F800000,
//   "1e-45" -> 0x00000001, "1e-46" -> 0, "1e4294967296" -> 0x7F800000, "1e-4000000000" -> 0;
//   rejected: "1e", "1e-", "-", "+", "1.2.3", "1e5e5", "1e5.5", " 1", "1,5", "--1", "+-1", "0x10".
//
// An accepted text is the binary32 value nearest to its exact decimal value, ties to even
// (value/float_nearest.cpp), with the text's sign. The exponent's digits are read into a count
// that stops growing at EXPONENT_CEILING, far beyond the length of any text: past it no digit
// of the mantissa can bring the value back into the range of binary32, so the result is the same
// as with the exponent written, and reading it costs one step per digit however large it is.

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

// 2^59: a mantissa would need about that many digits to bring 10^(2^59) back into range. Below it,
// count * 10 + 9 stays within int64_t.
constexpr int64_t EXPONENT_CEILING = int64_t{1} << 59;

// The exponent digits as a count that saturates at EXPONENT_CEILING, with the exponent's sign.
int64_t exponentOf(const char* text, const TextLayout& t) {
  int64_t count = 0;
  for (const char* e = text + t.exponentBegin; e < text + t.exponentEnd && count < EXPONENT_CEILING; ++e)
    count = count * 10 + (*e - '0');
  if (count > EXPONENT_CEILING) count = EXPONENT_CEILING;
  return t.exponentNegative ? -count : count;
}

}  // namespace

TextReading floatReading(const char* text) {
  TextLayout layout;
  TextReading reading;
  reading.length = acceptFloatText(text, &layout);
  if (text[reading.length] != '\0') return reading;
  reading.hasDigit = layout.integerEnd > layout.integerBegin || layout.fractionEnd > layout.fractionBegin;
  // Without a point, integerEnd is the end of the mantissa, where DecimalNumber wants the point.
  const DecimalNumber number{text + layout.integerBegin, text + layout.integerEnd, text + layout.fractionEnd,
                             exponentOf(text, layout)};
  reading.value = nearestFloatMagnitude(number) | (layout.negative ? FLOAT_SIGN_MASK : 0);
  return reading;
}

bool textToFloat(const char* text, uint32_t* bits) {
  const TextReading reading = floatReading(text);
  if (text[reading.length] != '\0') return false;
  *bits = reading.value;
  return true;
}
