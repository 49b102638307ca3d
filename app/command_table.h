#pragma once
#include <cstdint>

// Runs the handler of a WM_COMMAND word (notification code << 16 | control identifier).
// The whole word is compared, so EN_CHANGE of an edit never reaches a button's row;
// unknown words are ignored.
void dispatchCommand(uint32_t commandWord);
