#include "editing/typed_paste.h"

namespace {
constexpr int CHAR_COUNT = 256;
}

template <typename Unit>
uint32_t typedPasteInsert(FilteredEdit edit, unsigned radix, const EditState& state, const Unit* clip,
                          size_t clipLength, char* out) {
  uint32_t inserted = 0;
  uint32_t selStart = state.selStart, selEnd = state.selEnd;
  uint32_t length = state.length;
  bool beginsWithMinus = state.beginsWithMinus;
  // The verdicts once per character value, not once per character of a text that may be huge.
  CharVerdict verdicts[CHAR_COUNT];
  for (int c = 0; c < CHAR_COUNT; ++c)
    // Control characters in the clipboard text are not keystrokes here.
    verdicts[c] = c < ' ' ? CharVerdict::Swallow : charVerdict(edit, static_cast<unsigned char>(c), radix);
  for (const Unit* clipEnd = clip + clipLength; clip != clipEnd; ++clip) {
    const unsigned char c = asciiOf(*clip);
    CharVerdict verdict = verdicts[c];
    if (verdict == CharVerdict::Swallow) continue;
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

// The two kinds of clipboard text the program reads.
template uint32_t typedPasteInsert(FilteredEdit, unsigned, const EditState&, const char*, size_t, char*);
template uint32_t typedPasteInsert(FilteredEdit, unsigned, const EditState&, const char16_t*, size_t, char*);
