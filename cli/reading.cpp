#include "cli/reading.h"

#include <cstdio>
#include <cstring>

#include "cli/escaping.h"
#include "value/binary_text.h"
#include "value/byte_text.h"
#include "value/decimal_text.h"
#include "value/field_read_limits.h"
#include "value/float_text.h"
#include "value/hex_text.h"
#include "value/radix_text.h"

// Strict reading (the default): the field's own reader, given as many characters as the field
// reads, must read every character of the text and find a digit, and a DEC number must lie in the
// range of the chosen kind. Lenient reading is the dialog's: whatever the reader makes of the
// characters the field reads. In both, FLT takes a text whole or not at all, as the FLT field does.
//
//   hex "ff" -> 0xFF;  hex "0x10" -> refused at 'x', character 2;  hex "" -> refused, no digit;
//   hex "12345678AB" -> refused at 'A', character 9 (the field reads 8); lenient: 0x12345678;
//   dec "4294967296" -> refused, out of range; lenient: 0;  dec "12abc" lenient -> 12.

namespace {

// Room for as many characters as any field reads, and the terminating zero.
constexpr size_t READ_BUFFER = 64;
static_assert(HEX_READ_LIMIT < READ_BUFFER && DEC_READ_LIMIT < READ_BUFFER && TXT_READ_LIMIT < READ_BUFFER &&
              BIN_READ_LIMIT < READ_BUFFER && RDX_READ_LIMIT < READ_BUFFER && FLT_READ_LIMIT < READ_BUFFER);

TextReading readWith(const Options& options, const char* text) {
  switch (options.from->kind) {
    case FieldKind::Hex: return hexReading(text);
    case FieldKind::Dec: return decimalReading(text, options.isSigned);
    case FieldKind::Txt: return txtReading(text);
    case FieldKind::Bin: return binReading(text);
    case FieldKind::Flt: return floatReading(text);
    case FieldKind::Rdx: return rdxReading(text, options.radix);
  }
  return {};
}

// The reason a text is refused, naming the character at position (counted from 0) and the text.
void unreadCharacter(const Options& options, const char* text, size_t length, size_t position, char* reason) {
  const CliField& field = *options.from;
  char character[QUOTED_CHARACTER_SIZE], quoted[QUOTED_TEXT_SIZE];
  quoteCharacter(static_cast<unsigned char>(text[position]), character);
  quoteText(text, length, quoted);
  if (position == static_cast<size_t>(field.readLimit)) {
    std::snprintf(reason, REASON_SIZE, "%s reads at most %d characters, not %s, character %zu of %s", field.name,
                  field.readLimit, character, position + 1, quoted);
    return;
  }
  const bool unsignedMinus = field.kind == FieldKind::Dec && !options.isSigned && text[position] == '-';
  std::snprintf(reason, REASON_SIZE, "%s does not read %s, character %zu of %s%s", field.name, character,
                position + 1, quoted, unsignedMinus ? "; negative numbers need --signed" : "");
}

}  // namespace

bool readText(const Options& options, const char* text, size_t length, uint32_t* value, char* reason) {
  const CliField& field = *options.from;
  // What the field reads of the text: its first characters, up to the first zero byte.
  char head[READ_BUFFER];
  const size_t kept = length < static_cast<size_t>(field.readLimit) ? length : static_cast<size_t>(field.readLimit);
  std::memcpy(head, text, kept);
  head[kept] = '\0';
  const TextReading reading = readWith(options, head);

  const bool wholeFloat = field.kind != FieldKind::Flt || head[reading.length] == '\0';
  if (!wholeFloat || (!options.lenient && reading.length < length)) {
    unreadCharacter(options, text, length, reading.length, reason);
    return false;
  }
  if (options.lenient) {
    *value = reading.value;
    return true;
  }
  const char* fault = nullptr;
  if (!reading.hasDigit) fault = field.kind == FieldKind::Txt ? "finds no character in" : "finds no digit in";
  else if (!reading.inRange) fault = options.isSigned ? "holds -2147483648 to 2147483647 with --signed, not"
                                                      : "holds 0 to 4294967295 without --signed, not";
  if (fault != nullptr) {
    char quoted[QUOTED_TEXT_SIZE];
    quoteText(text, length, quoted);
    std::snprintf(reason, REASON_SIZE, "%s %s %s", field.name, fault, quoted);
    return false;
  }
  *value = reading.value;
  return true;
}
