#include "value/byte_text.h"

namespace {
constexpr unsigned BYTES_PER_VALUE = 4;
// What stands in the text for a zero byte after the first character.
constexpr char ZERO_BYTE_STAND_IN = ' ';
// What stands for a byte that is no character of the code page, or half of one.
constexpr char NO_CHARACTER_STAND_IN = '?';
}  // namespace

ByteText byteText(uint32_t value, CharacterLength codePage) {
  unsigned char bytes[BYTES_PER_VALUE];
  for (unsigned i = 0; i < BYTES_PER_VALUE; ++i)
    bytes[i] = static_cast<unsigned char>(value >> (8 * (BYTES_PER_VALUE - 1 - i)));

  ByteText result{};
  result.editable = true;
  unsigned i = 0;
  while (i < BYTES_PER_VALUE && bytes[i] == 0) ++i;  // leading zero bytes are not shown
  while (i < BYTES_PER_VALUE) {
    if (bytes[i] == 0) {
      // The space reads back as another value, so the field must not be edited.
      result.text[result.length++] = ZERO_BYTE_STAND_IN;
      result.editable = false;
      ++i;
      continue;
    }
    unsigned run = 1;  // the non-zero bytes from here on, all the description may look at
    while (i + run < BYTES_PER_VALUE && bytes[i + run] != 0) ++run;
    const unsigned character = codePage(bytes + i, run);
    if (character == 0 || character > run) {
      // Handed to the edit, the byte would show as another character, or pair up with the next
      // byte (or the terminator) into one; what the edit then held would read back as other bytes.
      result.text[result.length++] = NO_CHARACTER_STAND_IN;
      result.editable = false;
      ++i;
      continue;
    }
    for (unsigned k = 0; k < character; ++k) result.text[result.length++] = static_cast<char>(bytes[i + k]);
    i += character;
  }
  result.text[result.length] = '\0';
  return result;
}

ByteText byteText(uint32_t value) { return byteText(value, eachByteACharacter); }

TextReading txtReading(const char* text) {
  TextReading reading;
  for (; reading.length < BYTES_PER_VALUE && text[reading.length] != '\0'; ++reading.length)
    reading.value = reading.value * 256 + static_cast<unsigned char>(text[reading.length]);
  reading.hasDigit = reading.length != 0;
  return reading;
}

uint32_t decodeTxt(const char* text) { return txtReading(text).value; }
