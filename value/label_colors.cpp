#include "value/label_colors.h"
#include "value/dialog_state.h"

namespace {
constexpr int SIGN_BIT = 31, LOWEST_EXPONENT_BIT = 23;

HWND bitLabel(int bit) { return dialogItem(IDC_BITLABEL0 + bit); }
}  // namespace

void setFloatLabelColors() {
  for (int bit = SIGN_BIT; bit >= LOWEST_EXPONENT_BIT; --bit) {
    COLORREF color = bit == SIGN_BIT ? SIGN_LABEL_COLOR : EXPONENT_LABEL_COLOR;
    SetPropA(bitLabel(bit), LABEL_COLOR_PROP, reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(color)));
    InvalidateRect(bitLabel(bit), nullptr, FALSE);
  }
}

void clearFloatLabelColors() {
  // A label that had no colour looks as it did: only those that lose one are repainted (each
  // repaint is a round trip to the window server under Wine, and most field switches involve no
  // FLT at all).
  for (int bit = SIGN_BIT; bit >= LOWEST_EXPONENT_BIT; --bit)
    if (RemovePropA(bitLabel(bit), LABEL_COLOR_PROP)) InvalidateRect(bitLabel(bit), nullptr, TRUE);
}

HBRUSH onCtlColorStatic(HDC hdc, HWND control) {
  auto color = static_cast<COLORREF>(reinterpret_cast<ULONG_PTR>(GetPropA(control, LABEL_COLOR_PROP)));
  SetTextColor(hdc, color != 0 ? color : GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
  SetBkMode(hdc, TRANSPARENT);
  return backgroundBrush;
}
