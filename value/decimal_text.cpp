#include "value/decimal_text.h"

namespace {
constexpr uint32_t SIGN_BIT = 0x80000000u;
// Largest magnitudes that the two kinds of DEC text can hold: 4294967295 unsigned,
// 2147483647 positive and 2147483648 negative in signed mode.
constexpr uint64_t UNSIGNED_LIMIT = 0xFFFFFFFFu;
constexpr uint64_t SIGNED_POSITIVE_LIMIT = 0x7FFFFFFFu;
constexpr uint64_t SIGNED_NEGATIVE_LIMIT = 0x80000000u;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

unsigned decimalText(uint32_t value, bool isSigned, char* out) {
  unsigned length = 0;
  uint32_t magnitude = value;
  if (isSigned && (value & SIGN_BIT) != 0) {
    out[length++] = '-';
    // Two's complement magnitude; 0x80000000 gives 2147483648, which fits in the unsigned word.
    magnitude = 0u - value;
  }
  char reversed[10];
  unsigned count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  while (count != 0) out[length++] = reversed[--count];
  out[length] = '\0';
  return length;
}

TextReading decimalReading(const char* text, bool isSigned) {
  TextReading reading;
  size_t i = 0;
  while (isBlank(text[i])) ++i;
  bool negative = false;
  if (isSigned && text[i] == '-') {
    negative = true;
    ++i;
  }
  const uint64_t limit = !isSigned ? UNSIGNED_LIMIT : negative ? SIGNED_NEGATIVE_LIMIT : SIGNED_POSITIVE_LIMIT;
  // The magnitude is built in 64 bits and stops growing once it is beyond the limit, so that a
  // long run of digits cannot wrap back into range.
  uint64_t magnitude = 0;
  for (; isDigit(text[i]); ++i) {
    reading.hasDigit = true;
    if (magnitude <= limit) magnitude = magnitude * 10 + static_cast<uint64_t>(text[i] - '0');
  }
  reading.length = i;
  reading.inRange = magnitude <= limit;
  if (reading.hasDigit && reading.inRange) {
    const uint32_t word = static_cast<uint32_t>(magnitude);
    reading.value = negative ? 0u - word : word;
  }
  return reading;
}

uint32_t readDecimalText(const char* text, bool isSigned) { return decimalReading(text, isSigned).value; }
