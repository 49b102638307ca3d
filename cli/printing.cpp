#include "cli/printing.h"

#include <cstring>

#include "cli/escaping.h"
#include "value/binary_text.h"
#include "value/byte_text.h"
#include "value/decimal_text.h"
#include "value/float_class.h"
#include "value/float_text.h"
#include "value/hex_text.h"
#include "value/radix_text.h"

namespace {

// Room for the longest line: a name, a tab, a formatter's text with the terminating zero it
// writes (or four bytes escaped as \xHH), the line feed.
constexpr size_t NAME_AND_TAB = 4;
constexpr size_t LINE_ROOM = 64;
static_assert(NAME_AND_TAB + BINARY_TEXT_SIZE + 1 <= LINE_ROOM && NAME_AND_TAB + FLOAT_TEXT_SIZE + 1 <= LINE_ROOM &&
              NAME_AND_TAB + RADIX_TEXT_SIZE + 1 <= LINE_ROOM && NAME_AND_TAB + 4 * ESCAPED_BYTE_SIZE + 1 <= LINE_ROOM);

// Writes the field's text at out; returns its length.
size_t fieldText(FieldKind kind, uint32_t value, const Options& options, char* out) {
  switch (kind) {
    case FieldKind::Hex: return hexDigits(value, out);
    case FieldKind::Dec: return decimalText(value, options.isSigned, out);
    case FieldKind::Rdx: return radixDigits(value, options.radix, out);
    case FieldKind::Bin: return binaryText(value, options.split, out);
    case FieldKind::Flt: {
      const char* word = floatClassName(value);
      if (word == nullptr) return floatToText(value, out);
      const size_t length = std::strlen(word);
      std::memcpy(out, word, length);
      return length;
    }
    case FieldKind::Txt: {
      const ByteText txt = byteText(value);
      if (options.raw) {
        std::memcpy(out, txt.text, txt.length);
        return txt.length;
      }
      size_t length = 0;
      for (unsigned i = 0; i < txt.length; ++i) length += escapeByte(static_cast<unsigned char>(txt.text[i]), out + length);
      return length;
    }
  }
  return 0;
}

}  // namespace

bool printValue(Output& output, uint32_t value, const Options& options) {
  const bool named = options.printedCount > 1;
  for (size_t i = 0; i < options.printedCount; ++i) {
    const CliField& field = *options.printed[i];
    char* line = output.room(LINE_ROOM);
    if (line == nullptr) return false;
    size_t length = 0;
    if (named) {
      const size_t nameLength = std::strlen(field.name);
      std::memcpy(line, field.name, nameLength);
      line[nameLength] = '\t';
      length = nameLength + 1;
    }
    length += fieldText(field.kind, value, options, line + length);
    line[length++] = '\n';
    output.commit(length);
  }
  return true;
}
