#include "value/hex_text.h"

namespace {
constexpr char HEX_DIGIT_CHARS[] = "0123456789ABCDEF";
}

unsigned hexDigits(uint32_t value, char* out) {
  char reversed[8];
  unsigned count = 0;
  do {
    reversed[count++] = HEX_DIGIT_CHARS[value % 16];
    value /= 16;
  } while (value != 0);
  for (unsigned i = 0; i < count; ++i) out[i] = reversed[count - 1 - i];
  out[count] = '\0';
  return count;
}

int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

TextReading hexReading(const char* text) {
  TextReading reading;
  for (int digit; (digit = hexDigitValue(text[reading.length])) >= 0; ++reading.length)
    reading.value = reading.value * 16 + static_cast<uint32_t>(digit);
  reading.hasDigit = reading.length != 0;
  return reading;
}

uint32_t parseHex(const char* text) { return hexReading(text).value; }
