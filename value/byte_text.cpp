#include "value/byte_text.h"

namespace {
constexpr unsigned BYTES_PER_VALUE = 4;
// What stands in the text for a zero byte after the first character.
constexpr char ZERO_BYTE_STAND_IN = ' ';
}  // namespace

ByteText byteText(uint32_t value) {
  ByteText result{};
  result.editable = true;
  bool started = false;
  for (unsigned i = 0; i < BYTES_PER_VALUE; ++i) {
    const unsigned shift = 8 * (BYTES_PER_VALUE - 1 - i);
    const auto byte = static_cast<unsigned char>(value >> shift);
    if (!started && byte == 0) continue;  // leading zero bytes are not shown
    started = true;
    if (byte == 0) {
      // A zero byte cannot stand in a zero-terminated text; the space shows it, and the text
      // then reads back as another value, so the field must not be edited.
      result.text[result.length++] = ZERO_BYTE_STAND_IN;
      result.editable = false;
    } else {
      result.text[result.length++] = static_cast<char>(byte);
    }
  }
  result.text[result.length] = '\0';
  return result;
}

TextReading txtReading(const char* text) {
  TextReading reading;
  for (; reading.length < BYTES_PER_VALUE && text[reading.length] != '\0'; ++reading.length)
    reading.value = reading.value * 256 + static_cast<unsigned char>(text[reading.length]);
  reading.hasDigit = reading.length != 0;
  return reading;
}

uint32_t decodeTxt(const char* text) { return txtReading(text).value; }
