#pragma once
#include <cstdint>

// The memo register; 0 means empty. The recall button mirrors it: enabled and captioned with the
// memo as eight hexadecimal digits while it holds a value, disabled and blank while it is empty.
extern uint32_t memoValue;

// Sets the memo and its recall button.
void showMemo(uint32_t value);

void storeMemo();   // the "Memo" button: the value becomes the memo (0 empties it)
void recallMemo();  // the recall button: the memo becomes the value
void clearValue();  // "Clear": the value becomes 0; with Shift held the memo is emptied first
