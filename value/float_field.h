#pragma once
#include <cstdint>

// 1 when the FLT field last showed a number ("0" included), 0 when it showed one of the special
// words. The field switch reads it to decide whether the FLT edit takes input.
extern uint32_t fltEditable;

// EN_CHANGE of the FLT edit: while FLT is active, its text becomes the value.
void onFltChanged();
