#include "value/visible_character.h"
#include <cstddef>

namespace {
// The characters from U+0080 up to U+EFFFF that are not visible alone, as sorted ranges, each
// written as its distance from the end of the range before it and its length, in 7-bit groups,
// lowest first, the high bit set on all but a number's last byte (tools/visible_character_table.py).
constexpr unsigned char HIDDEN_RANGES[] = {
#include "value/visible_character_table.inc"
};
constexpr uint32_t ASCII_END = 0x80;
constexpr uint32_t PRIVATE_USE_PLANES = 0xF0000;  // planes 15 and 16, private use as a whole
constexpr unsigned char MORE = 0x80, GROUP = 0x7F;

uint32_t readNumber(const unsigned char*& at) {
  uint32_t number = 0;
  for (unsigned shift = 0;; shift += 7) {
    const unsigned char byte = *at++;
    number |= static_cast<uint32_t>(byte & GROUP) << shift;
    if (!(byte & MORE)) return number;
  }
}
}  // namespace

bool isVisibleAlone(uint32_t codePoint) {
  if (codePoint < ASCII_END) return true;
  if (codePoint >= PRIVATE_USE_PLANES) return false;
  // The ranges in order, until one ends beyond the character: it is hidden if that one has begun.
  uint32_t end = ASCII_END;
  for (const unsigned char* at = HIDDEN_RANGES; at < HIDDEN_RANGES + sizeof HIDDEN_RANGES;) {
    const uint32_t start = end + readNumber(at);
    end = start + readNumber(at);
    if (codePoint < end) return codePoint < start;
  }
  return true;
}
