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
// reads, must read every character of the text and find a digit, and the number must fit 32 bits
// (for DEC: the range of the chosen kind). Lenient reading is the dialog's: whatever the reader
// makes of the characters the field reads, wrapping past 32 bits. In both, FLT takes a text whole
// or not at all, as the FLT field does.
// TXT is read in the escaped form numvue-cli writes (cli/escaping.h) unless --raw: there the
// "characters" the field reads are the bytes the escapes stand for, and a backslash that begins
// no escape is refused in both modes. The empty TXT is the value 0, as numvue-cli writes it.
//
//   hex "ff" -> 0xFF;  hex "0x10" -> refused at 'x', character 2;  hex "" -> refused, no digit;
//   hex "12345678AB" -> refused at 'A', character 9 (the field reads 8); lenient: 0x12345678;
//   dec "4294967296" -> refused, out of range; lenient: 0;  dec "12abc" lenient -> 12;
//   bin "1" and 32 zeros -> refused, past 32 bits; lenient: 0;
//   txt "A\\" -> 0x415C;  txt "\xFF\xFF\xFF\xFF" -> 0xFFFFFFFF;  txt "A\q" -> refused at '\';
//   txt "" -> 0;  txt "A\x00B" -> refused at the zero byte, character 2.

namespace {

// Room for as many characters as any field reads, one more, and the terminating zero.
constexpr size_t READ_BUFFER = 64;
static_assert(HEX_READ_LIMIT + 1 < READ_BUFFER && DEC_READ_LIMIT + 1 < READ_BUFFER && TXT_READ_LIMIT + 1 < READ_BUFFER &&
              BIN_READ_LIMIT + 1 < READ_BUFFER && RDX_READ_LIMIT + 1 < READ_BUFFER && FLT_READ_LIMIT + 1 < READ_BUFFER);

// The text as the field's reader gets it: the characters the field reads, and one more to tell a
// longer text, each with where it begins in the text as written (TXT's escapes take several).
struct FieldInput {
  char characters[READ_BUFFER];
  size_t start[READ_BUFFER];  // start[i]: where character i begins; start[count]: where they end
  size_t count = 0;           // characters taken, at most the field's limit and one more
  bool badEscape = false;     // a backslash that begins no escape stands at start[count]
};

FieldInput fieldInput(const Options& options, const char* text, size_t length) {
  FieldInput input;
  const bool escaped = options.from->kind == FieldKind::Txt && !options.raw;
  const size_t wanted = static_cast<size_t>(options.from->readLimit) + 1;
  size_t at = 0;
  while (input.count < wanted && at < length) {
    unsigned char byte = static_cast<unsigned char>(text[at]);
    const size_t taken = escaped ? unescapeByte(text, length, at, &byte) : 1;
    if (taken == 0) {
      input.badEscape = true;
      break;
    }
    input.start[input.count] = at;
    input.characters[input.count++] = static_cast<char>(byte);
    at += taken;
  }
  input.start[input.count] = at;
  return input;
}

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
void unreadCharacter(const Options& options, const char* text, size_t length, char character, size_t index,
                     size_t position, char* reason) {
  const CliField& field = *options.from;
  char quotedCharacter[QUOTED_CHARACTER_SIZE], quoted[QUOTED_TEXT_SIZE];
  quoteCharacter(static_cast<unsigned char>(character), quotedCharacter);
  quoteText(text, length, quoted);
  if (index == static_cast<size_t>(field.readLimit)) {
    std::snprintf(reason, REASON_SIZE, "%s reads at most %d characters, not %s, character %zu of %s", field.name,
                  field.readLimit, quotedCharacter, position + 1, quoted);
    return;
  }
  const bool unsignedMinus = field.kind == FieldKind::Dec && !options.isSigned && character == '-';
  std::snprintf(reason, REASON_SIZE, "%s does not read %s, character %zu of %s%s", field.name, quotedCharacter,
                position + 1, quoted, unsignedMinus ? "; negative numbers need --signed" : "");
}

// What a field holds, for the message that refuses a number beyond it: at most two numbers in a
// radix, and words.
constexpr size_t RANGE_SIZE = 2 * RADIX_TEXT_SIZE + 32;
void rangeOf(const Options& options, char* out, size_t size) {
  switch (options.from->kind) {
    case FieldKind::Dec:
      std::snprintf(out, size, "%s", options.isSigned ? "-2147483648 to 2147483647 with --signed" : "0 to 4294967295 without --signed");
      return;
    case FieldKind::Bin: std::snprintf(out, size, "32 digits from its first 1 on"); return;
    case FieldKind::Rdx: {
      char lowest[RADIX_TEXT_SIZE], highest[RADIX_TEXT_SIZE];
      radixDigits(0x80000000u, options.radix, lowest);
      radixDigits(0xFFFFFFFFu, options.radix, highest);
      std::snprintf(out, size, "-%s to %s in radix %u", lowest, highest, options.radix);
      return;
    }
    default: std::snprintf(out, size, "32 bits"); return;
  }
}

}  // namespace

bool readText(const Options& options, const char* text, size_t length, uint32_t* value, char* reason) {
  const CliField& field = *options.from;
  const size_t limit = static_cast<size_t>(field.readLimit);
  FieldInput input = fieldInput(options, text, length);
  char quoted[QUOTED_TEXT_SIZE];
  if (input.badEscape && input.count < limit) {  // among the characters the field reads
    quoteText(text, length, quoted);
    std::snprintf(reason, REASON_SIZE, "%s does not read '\\\\', character %zu of %s; write a backslash as \\\\ and any byte as \\xHH",
                  field.name, input.start[input.count] + 1, quoted);
    return false;
  }
  // What the field reads of the text: its first characters, up to the first zero byte.
  const size_t kept = input.count < limit ? input.count : limit;
  const bool longer = input.count > limit || input.badEscape;
  const char beyond = input.count > limit ? input.characters[limit] : '\0';  // the first past the limit
  input.characters[kept] = '\0';
  const TextReading reading = readWith(options, input.characters);

  const bool wholeFloat = field.kind != FieldKind::Flt || input.characters[reading.length] == '\0';
  if (!wholeFloat || (!options.lenient && (reading.length < kept || longer))) {
    // The character not read: one the field was given, or the first beyond its limit.
    const char character = reading.length < kept          ? input.characters[reading.length]
                           : input.count > reading.length ? beyond
                                                          : text[input.start[reading.length]];
    unreadCharacter(options, text, length, character, reading.length, input.start[reading.length], reason);
    return false;
  }
  if (options.lenient) {
    *value = reading.value;
    return true;
  }
  if (!reading.hasDigit && field.kind != FieldKind::Txt) {
    quoteText(text, length, quoted);
    std::snprintf(reason, REASON_SIZE, "%s finds no digit in %s", field.name, quoted);
    return false;
  }
  if (!reading.inRange) {
    char range[RANGE_SIZE];
    rangeOf(options, range, sizeof range);
    quoteText(text, length, quoted);
    std::snprintf(reason, REASON_SIZE, "%s holds %s, not %s", field.name, range, quoted);
    return false;
  }
  *value = reading.value;
  return true;
}
