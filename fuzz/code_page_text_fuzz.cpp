// The TXT rules on any bytes, under two descriptions of a code page: a double-byte one (the
// stand-in shaped like 932) and UTF-8 (65001). The first four bytes are a value: its text is whole
// characters, one byte of text per byte shown, and editable exactly when it reads back as the
// value. All the bytes are a clipboard text, in memory of exactly its size: the paste takes whole
// characters, at most four bytes, and stops only where the next character is none, or would not
// fit. Under UTF-8 every character the description accepts is a code point written in its
// shortest form, which the field shows alone.
#include <cstring>
#include <memory>

#include "fuzz_support.h"
#include "tests/native/stand_in_code_page.h"
#include "value/byte_text.h"
#include "value/code_page_text.h"
#include "value/visible_character.h"

namespace {
// The count of non-zero bytes from `bytes` on, at most `limit`.
size_t runOf(const unsigned char* bytes, size_t limit) {
  size_t run = 0;
  while (run < limit && bytes[run] != 0) ++run;
  return run;
}

void checkCodePage(const uint8_t* data, size_t size, const std::string& input, CharacterLength codePage) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | (i < size ? data[i] : 0u);
  const ByteText shown = byteText(value, codePage);
  unsigned significant = 4;
  while (significant > 0 && (value >> (8 * (significant - 1))) == 0) --significant;
  require(shown.length == significant && std::strlen(shown.text) == shown.length,
          "one byte of text per byte shown, no zero byte inside", input);
  require(wholeCharacters(shown.text, shown.length, 4, codePage) == shown.length,
          "the shown text is whole characters", input);
  require(shown.editable == (decodeTxt(shown.text) == value), "editable exactly when the text reads back", input);

  const std::unique_ptr<char[]> block(new char[size]);
  if (size > 0) std::memcpy(block.get(), data, size);
  const auto* blockBytes = reinterpret_cast<const unsigned char*>(block.get());
  const size_t taken = wholeCharacters(block.get(), size, 4, codePage);
  require(taken <= 4 && taken <= size, "a paste takes at most four bytes of the text", input);
  size_t at = 0;
  while (at < taken) {
    const size_t run = runOf(blockBytes + at, size - at);
    const unsigned character = run > 0 ? codePage(blockBytes + at, run) : 0;
    require(character > 0 && at + character <= taken, "a paste takes whole characters", input);
    at += character;
  }
  if (taken < 4 && taken < size && data[taken] != 0) {
    const unsigned character = codePage(blockBytes + taken, runOf(blockBytes + taken, size - taken));
    require(character == 0 || taken + character > 4, "a paste stops only at no character or at four bytes", input);
  }
}

// A code point in UTF-8, shortest form.
std::string encodeUtf8(uint32_t codePoint) {
  std::string out;
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | codePoint >> 6);
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | codePoint >> 12);
    out += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | codePoint >> 18);
    out += static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
  return out;
}

// Every character utf8Character accepts at the start of the input is one that the encoder writes
// the same way, no surrogate, and visible.
void checkUtf8Character(const uint8_t* data, size_t size, const std::string& input) {
  if (size == 0 || data[0] == 0) return;
  const unsigned length = utf8Character(data, runOf(data, size));
  if (length == 0) return;
  uint32_t codePoint = length == 1 ? data[0] : data[0] & (0xFFu >> (length + 1));
  for (unsigned i = 1; i < length; ++i) codePoint = codePoint << 6 | (data[i] & 0x3Fu);
  require(encodeUtf8(codePoint) == input.substr(0, length), "a UTF-8 character is in its shortest form", input);
  require(codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF), "a UTF-8 character is a code point", input);
  require(isVisibleAlone(codePoint), "a UTF-8 character shows alone", input);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  checkCodePage(data, size, input, stand_in::doubleByteCodePage);
  checkCodePage(data, size, input, utf8Character);
  checkUtf8Character(data, size, input);
  return 0;
}
