#include "value/radix_text.h"

namespace {
// The magnitude of the most negative 32-bit two's complement number, -2147483648.
constexpr uint32_t LARGEST_NEGATED = 0x80000000u;
}  // namespace

unsigned radixDigits(uint32_t value, unsigned radix, char* out) {
  // Radix 0 would divide by zero, radix 1 never reach zero and run past the buffer, and a radix
  // above 10 would write characters that are not digits.
  if (radix < MIN_TEXT_RADIX || radix > MAX_TEXT_RADIX) {
    out[0] = '\0';
    return 0;
  }
  // At most 32 digits even in radix 2; 21 in radix 3, the smallest radix the field offers.
  char reversed[32];
  unsigned count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + value % radix);
    value /= radix;
  } while (value != 0);
  for (unsigned i = 0; i < count; ++i) out[i] = reversed[count - 1 - i];
  out[count] = '\0';
  return count;
}

TextReading rdxReading(const char* text, unsigned radix) {
  TextReading reading;
  const bool negative = text[0] == '-';
  if (negative) reading.length = 1;
  uint32_t magnitude = 0;
  for (; text[reading.length] != '\0'; ++reading.length) {
    // Unsigned difference: every character below '0' gives a large digit and ends the parse.
    const unsigned digit = static_cast<unsigned char>(text[reading.length] - '0');
    if (digit >= radix) break;
    if (static_cast<uint64_t>(magnitude) * radix + digit > UINT32_MAX) reading.inRange = false;
    magnitude = magnitude * radix + digit;
    reading.hasDigit = true;
  }
  if (negative && magnitude > LARGEST_NEGATED) reading.inRange = false;
  reading.value = negative ? 0u - magnitude : magnitude;
  return reading;
}

uint32_t parseRdx(const char* text, unsigned radix) { return rdxReading(text, radix).value; }
