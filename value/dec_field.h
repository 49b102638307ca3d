#pragma once
#include <cstdint>
// DEC field handlers: EN_CHANGE of the DEC edit, and a click on "Signed Integer".
void onDecChanged();
void onSignedClicked();

// The number that the DEC field's text stands for in the current signedness, 0 when it stands for
// none. The FLT field falls back on it when its own text is not a number.
uint32_t readDecField();
