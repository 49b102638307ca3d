#pragma once
#include <windows.h>

// WM_DPICHANGED: the window was moved to a monitor of another scale, or the scale changed. The
// controls follow the new DPI (the system moves them and gives them new fonts where it scales
// dialogs itself, else this does), the operation font and the icons are made again, and the window
// takes the rectangle that the system suggests. The value, the active field, the caret and
// selection, the options and the companion row stay as they are.
void onDpiChanged(WPARAM wParam, const RECT& suggested);
