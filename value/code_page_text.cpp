#include "value/code_page_text.h"

unsigned eachByteACharacter(const unsigned char*, size_t) { return 1; }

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
