#include "cli/escaping.h"

#include <cstring>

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
