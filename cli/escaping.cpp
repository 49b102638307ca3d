#include "cli/escaping.h"

#include <cstring>

#include "value/hex_text.h"

namespace {
constexpr unsigned char FIRST_PRINTABLE = 0x20, LAST_PRINTABLE = 0x7E;
constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
}  // namespace

size_t escapeByte(unsigned char byte, char* out) {
  if (byte == '\\') {
    out[0] = out[1] = '\\';
    return 2;
  }
  if (byte >= FIRST_PRINTABLE && byte <= LAST_PRINTABLE) {
    out[0] = static_cast<char>(byte);
    return 1;
  }
  out[0] = '\\';
  out[1] = 'x';
  out[2] = HEX_DIGITS[byte >> 4];
  out[3] = HEX_DIGITS[byte & 0xF];
  return 4;
}

size_t unescapeByte(const char* text, size_t length, size_t at, unsigned char* byte) {
  if (text[at] != '\\') {
    *byte = static_cast<unsigned char>(text[at]);
    return 1;
  }
  if (at + 1 < length && text[at + 1] == '\\') {
    *byte = '\\';
    return 2;
  }
  if (at + 3 < length && text[at + 1] == 'x') {
    const int high = hexDigitValue(text[at + 2]), low = hexDigitValue(text[at + 3]);
    if (high < 0 || low < 0) return 0;
    *byte = static_cast<unsigned char>(high * 16 + low);
    return 4;
  }
  return 0;
}

void quoteCharacter(unsigned char byte, char* out) {
  size_t length = 0;
  out[length++] = '\'';
  length += escapeByte(byte, out + length);
  out[length++] = '\'';
  out[length] = '\0';
}

void quoteText(const char* text, size_t length, char* out) {
  const size_t shown = length < QUOTED_TEXT_BYTES ? length : QUOTED_TEXT_BYTES;
  size_t at = 0;
  out[at++] = '"';
  for (size_t i = 0; i < shown; ++i) at += escapeByte(static_cast<unsigned char>(text[i]), out + at);
  out[at++] = '"';
  if (shown < length) {
    std::memcpy(out + at, "...", 3);
    at += 3;
  }
  out[at] = '\0';
}
