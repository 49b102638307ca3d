#include "value/code_page_text.h"
#include <cstdint>
#include "value/visible_character.h"

namespace {
constexpr unsigned char CONTINUATION_MASK = 0xC0, CONTINUATION = 0x80;
constexpr uint32_t SURROGATES_FIRST = 0xD800, SURROGATES_LAST = 0xDFFF, LAST_CODE_POINT = 0x10FFFF;

// A sequence's length and the bits its first byte brings, by the first byte; 0 for a byte that
// begins none (a continuation byte, C0 and C1 that could only begin overlong forms, F5..FF).
unsigned sequenceLength(unsigned char first) {
  if (first < 0x80) return 1;
  if (first < 0xC2) return 0;
  if (first < 0xE0) return 2;
  if (first < 0xF0) return 3;
  if (first < 0xF5) return 4;
  return 0;
}

// The smallest code point each length may carry: anything below has a shorter form.
constexpr uint32_t SHORTEST[5] = {0, 0, 0x80, 0x800, 0x10000};
}  // namespace

unsigned eachByteACharacter(const unsigned char*, size_t) { return 1; }

unsigned utf8Character(const unsigned char* bytes, size_t count) {
  const unsigned length = sequenceLength(bytes[0]);
  if (length == 0 || length > count) return 0;
  if (length == 1) return 1;
  uint32_t codePoint = bytes[0] & (0x7Fu >> length);
  for (unsigned i = 1; i < length; ++i) {
    if ((bytes[i] & CONTINUATION_MASK) != CONTINUATION) return 0;
    codePoint = codePoint << 6 | (bytes[i] & ~CONTINUATION_MASK);
  }
  if (codePoint < SHORTEST[length] || codePoint > LAST_CODE_POINT) return 0;
  if (codePoint >= SURROGATES_FIRST && codePoint <= SURROGATES_LAST) return 0;
  return isVisibleAlone(codePoint) ? length : 0;
}

size_t wholeCharacters(const char* text, size_t length, size_t maxBytes, CharacterLength codePage) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  // Only the first maxBytes bytes can be taken: a character that reaches beyond them does not fit,
  // whether or not it is one. The description sees no zero byte.
  size_t end = 0;
  while (end < length && end < maxBytes && bytes[end] != 0) ++end;
  size_t taken = 0;
  while (taken < end) {
    const unsigned character = codePage(bytes + taken, end - taken);
    if (character == 0 || character > end - taken) break;
    taken += character;
  }
  return taken;
}
