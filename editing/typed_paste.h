#pragma once
#include <cstddef>
#include <cstdint>
#include "editing/input_rules.h"

// The edit as a paste finds it.
struct EditState {
  uint32_t length;          // characters in the edit
  uint32_t selStart, selEnd;  // the selection; equal when only the caret stands there
  bool beginsWithMinus;
  uint32_t limit;           // the edit's text limit
};

// A paste into DEC or RDX offers the clipboard text to the edit as if it were typed, character by
// character: digits under the edit's digit rule, '-' under the minus rule as it stands at that
// moment, everything else dropped; the first accepted character replaces the selection, and the
// text limit refuses what does not fit. This works out what that typing inserts, so that the edit
// can take it in one replacement (one change notification instead of one per character).
// The clipboard text is the clipLength characters at clip, not zero-terminated, each taken as
// asciiOf gives it (input_rules.h): UTF-16 code units or single bytes.
// Writes the inserted characters, zero-terminated, to out (at most limit characters, so out needs
// limit + 1 bytes) and returns their count. Stops reading the clipboard text as soon as nothing
// more could be inserted, so a huge text costs no more than a short one.
//   DEC, empty edit, "-12a3" -> "-123";  DEC, "5" with the caret at 0, "-" -> "-";
//   DEC, "12345678" with the caret at the end, limit 10, "999" -> "99".
template <typename Unit>
uint32_t typedPasteInsert(FilteredEdit edit, unsigned radix, const EditState& state, const Unit* clip,
                          size_t clipLength, char* out);
