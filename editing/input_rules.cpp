#include "editing/input_rules.h"

namespace {
constexpr unsigned HEX_PASTE_DIGITS = HEX_PASTE_SIZE - 1;
constexpr unsigned LEADING_RUN_MAX_DIGITS = LEADING_RUN_PASTE_SIZE - 2;  // room for '-' and the zero
constexpr unsigned BIN_PASTE_CHARS = BIN_PASTE_SIZE - 1;
constexpr unsigned DECIMAL_RADIX = 10;

bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Digits '0' up to one below the radix; a radix above 10 still admits only '0' to '9'.
bool isDigitBelow(char c, unsigned radix) {
  return c >= '0' && c <= '9' && static_cast<unsigned>(c - '0') < radix;
}

bool isDigitOf(FilteredEdit edit, unsigned char c, unsigned radix) {
  switch (edit) {
    case FilteredEdit::Hex: return isHexDigit(static_cast<char>(c));
    case FilteredEdit::Dec: return isDigitBelow(static_cast<char>(c), DECIMAL_RADIX);
    case FilteredEdit::Rdx: return isDigitBelow(static_cast<char>(c), radix);
    case FilteredEdit::Bin: return c == '0' || c == '1';
  }
  return false;
}

// Copies text without its leading zeros into out, keeping one "0" when it holds zeros only.
void copyWithoutLeadingZeros(const char* text, unsigned length, char* out) {
  unsigned start = 0;
  while (start + 1 < length && text[start] == '0') ++start;
  unsigned written = 0;
  for (unsigned i = start; i < length; ++i) out[written++] = text[i];
  out[written] = '\0';
}
}  // namespace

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

void hexPasteText(const char* clip, size_t clipLength, char* out) {
  size_t end = clipLength;  // then one past the last hexadecimal digit
  while (end > 0 && !isHexDigit(clip[end - 1])) --end;
  size_t start = end;
  while (start > 0 && end - start < HEX_PASTE_DIGITS && isHexDigit(clip[start - 1])) --start;
  copyWithoutLeadingZeros(clip + start, static_cast<unsigned>(end - start), out);
}

void leadingRunPasteText(const char* clip, size_t clipLength, unsigned radix, unsigned maxDigits, char* out) {
  if (maxDigits > LEADING_RUN_MAX_DIGITS) maxDigits = LEADING_RUN_MAX_DIGITS;
  const bool negative = clipLength > 0 && *clip == '-';
  const char* digits = negative ? clip + 1 : clip;
  const size_t digitsLength = negative ? clipLength - 1 : clipLength;
  unsigned count = 0;
  while (count < maxDigits && count < digitsLength && isDigitBelow(digits[count], radix)) ++count;
  if (negative) {
    // A leading minus keeps the digits exactly as they stand, zeros included.
    out[0] = '-';
    for (unsigned i = 0; i < count; ++i) out[1 + i] = digits[i];
    out[1 + count] = '\0';
  } else {
    copyWithoutLeadingZeros(digits, count, out);
  }
}

void binPasteText(const char* clip, size_t clipLength, char* out) {
  unsigned length = 0;
  while (length < BIN_PASTE_CHARS && length < clipLength &&
         (clip[length] == '0' || clip[length] == '1' || clip[length] == ' ')) {
    out[length] = clip[length];
    ++length;
  }
  out[length] = '\0';
}
