#include "value/binary_text.h"

namespace {
constexpr unsigned BITS_PER_VALUE = 32;
constexpr unsigned BITS_PER_GROUP = 8;
constexpr uint32_t TOP_BIT = 0x80000000u;
}  // namespace

unsigned binaryText(uint32_t value, bool split, char* out) {
  unsigned length = 0;
  for (unsigned i = 0; i < BITS_PER_VALUE; ++i) {
    if (split && i != 0 && i % BITS_PER_GROUP == 0) out[length++] = ' ';
    const unsigned bit = BITS_PER_VALUE - 1 - i;
    out[length++] = ((value >> bit) & 1u) != 0 ? '1' : '0';
  }
  out[length] = '\0';
  return length;
}

TextReading binReading(const char* text) {
  TextReading reading;
  for (;; ++reading.length) {
    const char c = text[reading.length];
    if (c == ' ') continue;
    if (c != '0' && c != '1') return reading;
    if ((reading.value & TOP_BIT) != 0) reading.inRange = false;  // this digit shifts it out
    reading.value = reading.value * 2 + static_cast<uint32_t>(c - '0');
    reading.hasDigit = true;
  }
}

uint32_t parseBin(const char* text) { return binReading(text).value; }
