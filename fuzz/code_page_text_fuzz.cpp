// The TXT rules under a double-byte code page (the stand-in shaped like 932), on any bytes.
// The first four bytes are a value: its text is whole characters, one byte of text per byte shown,
// and editable exactly when it reads back as the value. All the bytes are a clipboard text, in
// memory of exactly its size: the paste takes whole characters, at most four bytes, and stops only
// where the next character is none, or would not fit.
#include <cstring>
#include <memory>

#include "fuzz_support.h"
#include "tests/native/stand_in_code_page.h"
#include "value/byte_text.h"
#include "value/code_page_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const CharacterLength codePage = stand_in::doubleByteCodePage;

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
  const size_t taken = wholeCharacters(block.get(), size, 4, codePage);
  require(taken <= 4 && taken <= size, "a paste takes at most four bytes of the text", input);
  size_t at = 0;
  while (at < taken) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(block.get()) + at;
    size_t run = 0;
    while (at + run < size && bytes[run] != 0) ++run;
    const unsigned character = run > 0 ? codePage(bytes, run) : 0;
    require(character > 0 && at + character <= taken, "a paste takes whole characters", input);
    at += character;
  }
  if (taken < 4 && taken < size && data[taken] != 0) {
    const auto* next = reinterpret_cast<const unsigned char*>(block.get()) + taken;
    size_t run = 0;
    while (taken + run < size && next[run] != 0) ++run;
    const unsigned character = codePage(next, run);
    require(character == 0 || taken + character > 4, "a paste stops only at no character or at four bytes", input);
  }
  return 0;
}
