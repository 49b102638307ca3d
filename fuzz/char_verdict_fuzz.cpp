// charVerdict and minusAllowed for every character in every edit and radix, checked against what
// each field's own parser accepts: a printable character that an edit lets through is one that its
// parser reads as part of a number (or a BIN space), and every digit that the parser reads is let
// through. The fuzzer's bytes pick the character, the radix and the selection.
#include "editing/input_rules.h"
#include "fuzz_support.h"
#include "value/binary_text.h"
#include "value/hex_text.h"
#include "value/radix_text.h"

namespace {
bool isEditingKey(unsigned char c) { return c == BACKSPACE || c == CTRL_A || c == CTRL_C || c == CTRL_X; }

// Whether the field's parser takes c as a digit: "1" followed by c reads as more than "1" alone.
bool parserTakes(FilteredEdit edit, unsigned char c, unsigned radix) {
  const char text[] = {'1', static_cast<char>(c), '\0'};
  switch (edit) {
    case FilteredEdit::Hex: return parseHex(text) != 1;
    case FilteredEdit::Dec: return parseRdx(text, 10) != 1;
    case FilteredEdit::Rdx: return parseRdx(text, radix) != 1;
    case FilteredEdit::Bin: return parseBin(text) != 1;
  }
  return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const unsigned char c = data[0];
  const unsigned radix = 3 + data[1] % 7;
  const std::string text(1, static_cast<char>(c));
  for (FilteredEdit edit : {FilteredEdit::Hex, FilteredEdit::Dec, FilteredEdit::Rdx, FilteredEdit::Bin}) {
    const CharVerdict verdict = charVerdict(edit, c, radix);
    if (isEditingKey(c)) {
      require(verdict == CharVerdict::Pass, "editing keys pass", text);
    } else if (c == CTRL_V) {
      require(verdict == CharVerdict::Paste, "Ctrl+V pastes", text);
    } else if (c == '-') {
      const bool signedEdit = edit == FilteredEdit::Dec || edit == FilteredEdit::Rdx;
      require(verdict == (signedEdit ? CharVerdict::MinusRule : CharVerdict::Swallow), "minus follows the minus rule in DEC and RDX only", text);
    } else if (c == ' ' && edit == FilteredEdit::Bin) {
      require(verdict == CharVerdict::Pass, "BIN takes its split spaces", text);
    } else {
      require((verdict == CharVerdict::Pass) == parserTakes(edit, c, radix), "a character passes exactly when the parser reads it", text);
      require(verdict != CharVerdict::MinusRule && verdict != CharVerdict::Paste, "only '-' and Ctrl+V get special verdicts", text);
    }
  }

  const uint32_t selStart = data[2] % 4, selEnd = selStart + data[3] % 3;
  const bool beginsWithMinus = (data[1] & 0x80) != 0;
  const bool allowed = minusAllowed(selStart, selEnd, beginsWithMinus);
  // A minus is allowed only at position 0, and it never leaves two minus signs in front.
  if (selStart > 0) require(!allowed, "no minus after position 0", text);
  if (selStart == 0 && selEnd == 0) require(allowed == !beginsWithMinus, "at the caret on 0 only without a minus", text);
  if (selStart == 0 && selEnd > 0) require(allowed, "a selection from 0 is replaced", text);
  return 0;
}
