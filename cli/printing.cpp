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

// Room for the longest text of a field: a formatter's text with the terminating zero it writes, or
// four bytes escaped as \xHH.
constexpr size_t TEXT_ROOM = 40;
static_assert(BINARY_TEXT_SIZE <= TEXT_ROOM && FLOAT_TEXT_SIZE <= TEXT_ROOM && RADIX_TEXT_SIZE <= TEXT_ROOM &&
              4 * ESCAPED_BYTE_SIZE + 1 <= TEXT_ROOM);
// Room for one field's part of a line: what comes before the text ({"HEX":" at most), the text,
// JSON-escaped at twice its length at most, and what follows it ("}\n at most).
constexpr size_t PART_ROOM = 8 + 2 * TEXT_ROOM + 3;

// The answer to a line that was refused: no answer can be either. Every line of the other
// layouts is a field's text, or begins with a field's name and a tab, or holds a tab; a TXT text
// holds at most four bytes, escaped at most four characters that stand for bytes. A JSON line
// is an object.
constexpr char REFUSED_LINE[] = "(refused)\n";
constexpr char REFUSED_JSON[] = "null\n";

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

// Copies text into a JSON string's body: the quote and the backslash escaped with a backslash.
// The texts are printable ASCII (TXT escaped; --raw TXT never reaches JSON), so nothing else
// needs escaping. Returns the length written.
size_t jsonEscaped(const char* text, size_t length, char* out) {
  size_t at = 0;
  for (size_t i = 0; i < length; ++i) {
    if (text[i] == '"' || text[i] == '\\') out[at++] = '\\';
    out[at++] = text[i];
  }
  return at;
}

size_t append(char* out, const char* text) {
  const size_t length = std::strlen(text);
  std::memcpy(out, text, length);
  return length;
}

}  // namespace

bool printValue(Output& output, uint32_t value, const Options& options) {
  const bool named = options.format == Format::Lines && options.printedCount > 1;
  for (size_t i = 0; i < options.printedCount; ++i) {
    const CliField& field = *options.printed[i];
    const bool first = i == 0, last = i + 1 == options.printedCount;
    char* part = output.room(PART_ROOM);
    if (part == nullptr) return false;
    char text[TEXT_ROOM];
    const size_t textLength = fieldText(field.kind, value, options, text);
    size_t length = 0;
    switch (options.format) {
      case Format::Lines:
        if (named) length += append(part + length, field.name), part[length++] = '\t';
        std::memcpy(part + length, text, textLength);
        length += textLength;
        part[length++] = '\n';
        break;
      case Format::Tsv:
        if (!first) part[length++] = '\t';
        std::memcpy(part + length, text, textLength);
        length += textLength;
        if (last) part[length++] = '\n';
        break;
      case Format::Jsonl:
        length += append(part + length, first ? "{\"" : ",\"");
        length += append(part + length, field.name);
        length += append(part + length, "\":\"");
        length += jsonEscaped(text, textLength, part + length);
        length += append(part + length, last ? "\"}\n" : "\"");
        break;
    }
    output.commit(length);
  }
  return true;
}

bool printRefusal(Output& output, const Options& options) {
  const char* marker = options.format == Format::Jsonl ? REFUSED_JSON : REFUSED_LINE;
  return output.append(marker, std::strlen(marker));
}
