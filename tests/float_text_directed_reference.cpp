#include "tests/float_text_directed_reference.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Built with -frounding-math (g++ has no FENV_ACCESS pragma): the compiler must neither fold nor
// move the arithmetic across the fesetround calls. The operands are volatile as well, for the
// same reason.

namespace directed_reference {
namespace {

constexpr unsigned LARGEST_UP = 55;    // 5^55 still fits in 128 bits, which the exact check needs
constexpr unsigned LARGEST_DOWN = 40;
constexpr unsigned SIGNIFICANT = 17;   // digits of the scaled value
constexpr int FIXED_LOWEST = -15;      // fixed notation for -15 <= n <= 16
constexpr int FIXED_HIGHEST = 16;
constexpr unsigned EXPONENT_DIGITS = 11;
constexpr uint32_t SIGN = 0x80000000u;

struct Powers {
  double up[LARGEST_UP + 1];      // 10^k, rounded toward +infinity
  double down[LARGEST_DOWN + 1];  // 10^k, rounded toward -infinity
};

// 10^k as the C library reads the text "1e<k>" in the given rounding mode.
double libraryPower(unsigned k, int mode) {
  char text[8];
  std::snprintf(text, sizeof text, "1e%u", k);
  const int saved = std::fegetround();
  std::fesetround(mode);
  const double value = std::strtod(text, nullptr);
  std::fesetround(saved);
  return value;
}

const Powers& powers() {
  static const Powers table = [] {
    Powers p{};
    for (unsigned k = 0; k <= LARGEST_UP; ++k) p.up[k] = libraryPower(k, FE_UPWARD);
    for (unsigned k = 0; k <= LARGEST_DOWN; ++k) p.down[k] = libraryPower(k, FE_DOWNWARD);
    return p;
  }();
  return table;
}

using u128 = unsigned __int128;

// Sign of d - 10^k, exactly, for an integral double d of about that size (k <= 55):
// d = M * 2^E, 10^k = 5^k * 2^k, so compare M * 2^(E-k) with 5^k, or M with 5^k * 2^(k-E).
int compareWithPowerOfTen(double d, unsigned k) {
  int binaryExponent = 0;
  const double fraction = std::frexp(d, &binaryExponent);  // d = fraction * 2^binaryExponent
  const u128 m = static_cast<u128>(std::ldexp(fraction, 53));
  const int e = binaryExponent - 53;
  u128 five = 1;
  for (unsigned i = 0; i < k; ++i) five *= 5;
  const int shift = e - static_cast<int>(k);
  const u128 left = shift >= 0 ? m << shift : m;
  const u128 right = shift >= 0 ? five : five << -shift;
  return left < right ? -1 : left > right ? 1 : 0;
}

void writeDigits(uint64_t value, unsigned count, char* out) {
  for (unsigned i = count; i-- > 0;) {
    out[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

unsigned fault(char* out, const char* reason) {
  std::snprintf(out, TEXT_SIZE, "%s", reason);
  return 0;
}

}  // namespace

std::string powerTableFault() {
  const Powers& p = powers();
  char line[120];
  for (unsigned k = 0; k <= LARGEST_UP; ++k) {
    const double below = std::nextafter(p.up[k], 0.0);
    if (compareWithPowerOfTen(p.up[k], k) < 0 || compareWithPowerOfTen(below, k) >= 0) {
      std::snprintf(line, sizeof line, "10^%u rounded up is %.17g, not the least double above it", k, p.up[k]);
      return line;
    }
  }
  for (unsigned k = 0; k <= LARGEST_DOWN; ++k) {
    const double above = std::nextafter(p.down[k], HUGE_VAL);
    if (compareWithPowerOfTen(p.down[k], k) > 0 || compareWithPowerOfTen(above, k) <= 0) {
      std::snprintf(line, sizeof line, "10^%u rounded down is %.17g, not the greatest double below it", k,
                    p.down[k]);
      return line;
    }
  }
  return {};
}

unsigned floatToText(uint32_t bits, char* out) {
  char* w = out;
  if ((bits & ~SIGN) == 0) {  // both zeros
    std::memcpy(out, "0", 2);
    return 1;
  }
  if (bits & SIGN) *w++ = '-';
  const uint32_t magnitude = bits & ~SIGN;
  const int field = static_cast<int>(magnitude >> 23);
  if (field == 0 || field == 255) return fault(out, "not a zero or normal pattern");
  float single;
  std::memcpy(&single, &magnitude, sizeof single);
  const double x = single;  // exact

  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);

  // The decimal exponent estimate from the binary exponent, rounded to nearest, ties to even.
  const int e = field - 127;
  volatile double log10Of2 = std::log10(2.0);
  int n = static_cast<int>(std::nearbyint(e * log10Of2));

  if (n >= 0 && n <= 15 && std::trunc(x) == x) {
    // The plain integer: its last n + 1 of 18 digits, without a leading "0".
    std::fesetround(saved);
    char digits[18];
    const uint64_t integer = static_cast<uint64_t>(x);
    writeDigits(integer, 18, digits);
    const char* first = digits + 18 - (n + 1);
    for (const char* d = digits; d < first; ++d)
      if (*d != '0') return fault(out, "integer wider than n + 1 digits");
    if (*first == '0') ++first;
    if (*first == '0') return fault(out, "integer narrower than n digits");
    const size_t length = static_cast<size_t>(digits + 18 - first);
    std::memcpy(w, first, length);
    w += length;
    *w = '\0';
    return static_cast<unsigned>(w - out);
  }

  // The scaled path: every operation rounded by the hardware in the direction the sign of k asks.
  const int k = 16 - n;
  if (k > static_cast<int>(LARGEST_UP) || -k > static_cast<int>(LARGEST_DOWN)) {
    std::fesetround(saved);
    return fault(out, "power of ten beyond the tables");
  }
  std::fesetround(k >= 0 ? FE_UPWARD : FE_DOWNWARD);
  volatile double power = k >= 0 ? powers().up[k] : powers().down[-k];
  volatile double y = k >= 0 ? x * power : x / power;
  if (y < 1e16) {
    y = y * 10;
    --n;
  }
  std::fesetround(saved);
  if (!(y >= 1e16 && y < 1e17)) return fault(out, "scaled value outside [1e16, 1e17)");
  char d[SIGNIFICANT];
  writeDigits(static_cast<uint64_t>(y), SIGNIFICANT, d);

  if (n >= FIXED_LOWEST && n <= FIXED_HIGHEST) {
    char* point = nullptr;
    if (n >= 0) {
      for (int i = 0; i <= n; ++i) *w++ = d[i];
      point = w;
      *w++ = '.';
      for (unsigned i = static_cast<unsigned>(n) + 1; i < SIGNIFICANT; ++i) *w++ = d[i];
    } else {
      *w++ = '0';
      point = w;
      *w++ = '.';
      for (int i = 0; i < -n - 1; ++i) *w++ = '0';
      for (unsigned i = 0; i < SIGNIFICANT - 1; ++i) *w++ = d[i];  // the 17th digit is dropped
    }
    while (w > point + 1 && w[-1] == '0') --w;
    if (w == point + 1) --w;  // nothing left after the point: drop it
  } else {
    *w++ = d[0];
    char* point = w;
    *w++ = '.';
    for (unsigned i = 1; i < EXPONENT_DIGITS; ++i) *w++ = d[i];  // cut, not rounded
    while (w > point + 2 && w[-1] == '0') --w;
    *w++ = 'e';
    *w++ = n >= 0 ? '+' : '-';
    const int a = n >= 0 ? n : -n;
    if (a >= 10) *w++ = static_cast<char>('0' + a / 10);
    *w++ = static_cast<char>('0' + a % 10);
    if (a >= 100) return fault(out, "decimal exponent of three digits");
  }
  *w = '\0';
  return static_cast<unsigned>(w - out);
}

}  // namespace directed_reference
