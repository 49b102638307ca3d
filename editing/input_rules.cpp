#include "editing/input_rules.h"

namespace {
constexpr unsigned HEX_PASTE_DIGITS = HEX_PASTE_SIZE - 1;
constexpr unsigned LEADING_RUN_MAX_DIGITS = LEADING_RUN_PASTE_SIZE - 2;  // room for '-' and the zero
constexpr unsigned BIN_PASTE_CHARS = BIN_PASTE_SIZE - 1;
constexpr unsigned DECIMAL_RADIX = 10;

// The full-width forms of ASCII '!' to '~', in the same order, and the ideographic space.
constexpr char16_t FULL_WIDTH_FIRST = 0xFF01, FULL_WIDTH_LAST = 0xFF5E, IDEOGRAPHIC_SPACE = 0x3000;
constexpr char16_t ASCII_END = 0x80;

bool isHexDigit(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Digits '0' up to one below the radix; a radix above 10 still admits only '0' to '9'.
bool isDigitBelow(unsigned char c, unsigned radix) {
  return c >= '0' && c <= '9' && static_cast<unsigned>(c - '0') < radix;
}

bool isBinaryRunCharacter(unsigned char c) { return c == '0' || c == '1' || c == ' '; }

bool isDigitOf(FilteredEdit edit, unsigned char c, unsigned radix) {
  switch (edit) {
    case FilteredEdit::Hex: return isHexDigit(c);
    case FilteredEdit::Dec: return isDigitBelow(c, DECIMAL_RADIX);
    case FilteredEdit::Rdx: return isDigitBelow(c, radix);
    case FilteredEdit::Bin: return c == '0' || c == '1';
  }
  return false;
}

// Copies the characters without their leading zeros into out, keeping one "0" when they are
// zeros only; each is taken as asciiOf gives it (the callers copy only ASCII digits).
template <typename Unit>
void copyWithoutLeadingZeros(const Unit* text, unsigned length, char* out) {
  unsigned start = 0;
  while (start + 1 < length && asciiOf(text[start]) == '0') ++start;
  unsigned written = 0;
  for (unsigned i = start; i < length; ++i) out[written++] = static_cast<char>(asciiOf(text[i]));
  out[written] = '\0';
}
}  // namespace

unsigned char asciiOf(char16_t unit) {
  if (unit < ASCII_END) return static_cast<unsigned char>(unit);
  if (unit >= FULL_WIDTH_FIRST && unit <= FULL_WIDTH_LAST) return static_cast<unsigned char>(unit - FULL_WIDTH_FIRST + '!');
  if (unit == IDEOGRAPHIC_SPACE) return ' ';
  return NOT_ASCII;
}

CharVerdict charVerdict(FilteredEdit edit, unsigned char c, unsigned radix) {
  // Editing keys that every filtered edit hands on: Backspace and the clipboard and select-all
  // shortcuts the edit handles itself.
  if (c == BACKSPACE || c == CTRL_A || c == CTRL_C || c == CTRL_X) return CharVerdict::Pass;
  if (c == CTRL_V) return CharVerdict::Paste;
  if (isDigitOf(edit, c, radix)) return CharVerdict::Pass;
  const bool signedEdit = edit == FilteredEdit::Dec || edit == FilteredEdit::Rdx;
  if (c == '-' && signedEdit) return CharVerdict::MinusRule;
  if (c == ' ' && edit == FilteredEdit::Bin) return CharVerdict::Pass;  // the split spaces
  return CharVerdict::Swallow;
}

bool minusAllowed(uint32_t selStart, uint32_t selEnd, bool textBeginsWithMinus) {
  if (selStart > 0) return false;
  if (selEnd > selStart) return true;  // the minus replaces a selection that starts the text
  return !textBeginsWithMinus;
}

template <typename Unit>
void hexPasteText(const Unit* clip, size_t clipLength, char* out) {
  size_t end = clipLength;  // then one past the last hexadecimal digit
  while (end > 0 && !isHexDigit(asciiOf(clip[end - 1]))) --end;
  size_t start = end;
  while (start > 0 && end - start < HEX_PASTE_DIGITS && isHexDigit(asciiOf(clip[start - 1]))) --start;
  copyWithoutLeadingZeros(clip + start, static_cast<unsigned>(end - start), out);
}

template <typename Unit>
void leadingRunPasteText(const Unit* clip, size_t clipLength, unsigned radix, unsigned maxDigits, char* out) {
  if (maxDigits > LEADING_RUN_MAX_DIGITS) maxDigits = LEADING_RUN_MAX_DIGITS;
  const bool negative = clipLength > 0 && asciiOf(*clip) == '-';
  const Unit* digits = negative ? clip + 1 : clip;
  const size_t digitsLength = negative ? clipLength - 1 : clipLength;
  unsigned count = 0;
  while (count < maxDigits && count < digitsLength && isDigitBelow(asciiOf(digits[count]), radix)) ++count;
  if (negative) {
    // A leading minus keeps the digits exactly as they stand, zeros included.
    out[0] = '-';
    for (unsigned i = 0; i < count; ++i) out[1 + i] = static_cast<char>(asciiOf(digits[i]));
    out[1 + count] = '\0';
  } else {
    copyWithoutLeadingZeros(digits, count, out);
  }
}

template <typename Unit>
void binPasteText(const Unit* clip, size_t clipLength, char* out) {
  unsigned length = 0;
  while (length < BIN_PASTE_CHARS && length < clipLength && isBinaryRunCharacter(asciiOf(clip[length]))) {
    out[length] = static_cast<char>(asciiOf(clip[length]));
    ++length;
  }
  out[length] = '\0';
}

// The two kinds of clipboard text the program reads.
template void hexPasteText(const char*, size_t, char*);
template void hexPasteText(const char16_t*, size_t, char*);
template void leadingRunPasteText(const char*, size_t, unsigned, unsigned, char*);
template void leadingRunPasteText(const char16_t*, size_t, unsigned, unsigned, char*);
template void binPasteText(const char*, size_t, char*);
template void binPasteText(const char16_t*, size_t, char*);
