#include "editing/typed_paste.h"

uint32_t typedPasteInsert(FilteredEdit edit, unsigned radix, const EditState& state, const char* clip,
                          char* out) {
  uint32_t inserted = 0;
  uint32_t selStart = state.selStart, selEnd = state.selEnd;
  uint32_t length = state.length;
  bool beginsWithMinus = state.beginsWithMinus;
  for (; *clip != '\0'; ++clip) {
    auto c = static_cast<unsigned char>(*clip);
    if (c < ' ') continue;  // control characters in the clipboard text are not keystrokes here
    CharVerdict verdict = charVerdict(edit, c, radix);
    if (verdict == CharVerdict::MinusRule) {
      if (!minusAllowed(selStart, selEnd, beginsWithMinus)) continue;
    } else if (verdict != CharVerdict::Pass) {
      continue;
    }
    uint32_t lengthAfter = length - (selEnd - selStart) + 1;
    if (lengthAfter > state.limit) {
      if (selStart == selEnd) break;  // full, and nothing selected to replace: nothing more fits
      continue;
    }
    if (selStart == 0) beginsWithMinus = c == '-';
    out[inserted++] = static_cast<char>(c);
    length = lengthAfter;
    selStart = selEnd = selStart + 1;
  }
  out[inserted] = '\0';
  return inserted;
}
