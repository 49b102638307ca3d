#pragma once
#include <windows.h>

// While FLT is the active field the bit labels show the binary32 layout: the sign bit's label red,
// the eight exponent bits' labels blue. The colour travels as a window property on the label.
#define LABEL_COLOR_PROP MAKEINTATOM(101)
constexpr COLORREF SIGN_LABEL_COLOR = RGB(255, 0, 0);
constexpr COLORREF EXPONENT_LABEL_COLOR = RGB(0, 0, 255);

void setFloatLabelColors();
void clearFloatLabelColors();

// WM_CTLCOLORSTATIC: labels with a colour property get that text colour, everything the message
// covers gets the button-face background. Returns the brush the dialog procedure returns.
HBRUSH onCtlColorStatic(HDC hdc, HWND control);
