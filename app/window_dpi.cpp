#include "app/window_dpi.h"
#include "app/dpi_scale.h"

namespace {
using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using SetControlBehaviourFunction = BOOL(WINAPI*)(HWND, UINT, UINT);
constexpr UINT DCDC_DISABLE_FONTUPDATE = 0x0001;  // DIALOG_CONTROL_DPI_CHANGE_BEHAVIORS

// A function of user32 that this system may lack (null then). The pointer passes through the one
// function type that converts freely.
template <typename Function>
Function user32Function(const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("user32.dll"), name)));
}
}  // namespace

uint32_t windowDpi(HWND window) {
  static const auto getDpiForWindow = user32Function<GetDpiForWindowFunction>("GetDpiForWindow");
  if (getDpiForWindow) {
    const UINT dpi = getDpiForWindow(window);
    if (dpi > 0) return dpi;
  }
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<uint32_t>(dpi) : DEFAULT_DPI;
}

bool systemScalesDialogs() {
  // SetDialogDpiChangeBehavior came with the dialog manager's own scaling (Windows 10 1703).
  static const bool scales = user32Function<FARPROC>("SetDialogDpiChangeBehavior") != nullptr;
  return scales;
}

void keepOwnFontOnDpiChange(HWND control) {
  static const auto setBehaviour = user32Function<SetControlBehaviourFunction>("SetDialogControlDpiChangeBehavior");
  if (setBehaviour) setBehaviour(control, DCDC_DISABLE_FONTUPDATE, DCDC_DISABLE_FONTUPDATE);
}
