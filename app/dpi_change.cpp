#include "app/dpi_change.h"
#include <cstdint>
#include "app/dialog_look.h"
#include "app/window_dpi.h"
#include "value/dialog_state.h"

namespace {
constexpr int MAX_CONTROLS = 128;  // the template has 110

// The controls as the dialog manager laid them out at the dialog's first DPI, and the font it gave
// them; every later layout is scaled from these, so that no rounding adds up over many changes.
struct Placed {
  HWND control;
  RECT rect;  // in the dialog's client area
};
Placed* placed;  // MAX_CONTROLS of them, from the heap at the first change: most runs have none
int placedCount;
HWND placedDialog;  // whose controls they are: a process may make several dialogs
uint32_t placedDpi;
HFONT templateFont, scaledFont;

void rememberLayout(uint32_t dpi) {
  if (scaledFont) DeleteObject(scaledFont);  // an earlier dialog's, in a process that makes several
  scaledFont = nullptr;
  placedCount = 0;
  placedDpi = dpi;
  placedDialog = dialogWindow;
  if (!placed) placed = static_cast<Placed*>(HeapAlloc(GetProcessHeap(), 0, MAX_CONTROLS * sizeof(Placed)));
  if (!placed) return;
  templateFont = reinterpret_cast<HFONT>(SendMessageA(dialogWindow, WM_GETFONT, 0, 0));
  for (HWND control = GetWindow(dialogWindow, GW_CHILD); control && placedCount < MAX_CONTROLS;
       control = GetWindow(control, GW_HWNDNEXT)) {
    Placed& p = placed[placedCount++];
    p.control = control;
    GetWindowRect(control, &p.rect);
    MapWindowPoints(nullptr, dialogWindow, reinterpret_cast<POINT*>(&p.rect), 2);
  }
}

// The dialog's font at `dpi`: the template's own at the first DPI, else one scaled from it.
HFONT dialogFontAt(uint32_t dpi) {
  if (dpi == placedDpi) return templateFont;
  LOGFONTA font{};
  GetObjectA(templateFont, sizeof font, &font);
  font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi), static_cast<int>(placedDpi));
  font.lfWidth = MulDiv(font.lfWidth, static_cast<int>(dpi), static_cast<int>(placedDpi));
  return CreateFontIndirectA(&font);
}

// What the dialog manager of Windows 10 1703 and later does for a per-monitor v2 dialog, for the
// systems that leave it to the program: each control's rectangle and the dialog's font scaled.
// The operation buttons get their own font back from remakeLook, which runs next.
void scaleControls(uint32_t from, uint32_t to) {
  if (placedCount == 0 || placedDialog != dialogWindow) rememberLayout(from);
  if (placedCount == 0) return;
  HFONT font = dialogFontAt(to);
  const auto scaled = [to](LONG v) { return MulDiv(v, static_cast<int>(to), static_cast<int>(placedDpi)); };
  // All moved and given the font unseen, then drawn once.
  for (int i = 0; i < placedCount; ++i) {
    const Placed& p = placed[i];
    const int left = scaled(p.rect.left), top = scaled(p.rect.top);
    SetWindowPos(p.control, nullptr, left, top, scaled(p.rect.right) - left, scaled(p.rect.bottom) - top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    SendMessageA(p.control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  RedrawWindow(dialogWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  if (scaledFont) DeleteObject(scaledFont);
  scaledFont = font != templateFont ? font : nullptr;
}
}  // namespace

void onDpiChanged(WPARAM wParam, const RECT& suggested) {
  const uint32_t dpi = HIWORD(wParam);
  if (dpi == 0) return;
  if (!systemScalesDialogs() && dpi != lookDpi()) scaleControls(lookDpi(), dpi);
  if (dpi != lookDpi()) remakeLook(dpi);
  SetWindowPos(dialogWindow, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}
