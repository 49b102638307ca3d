// The hooks of topmost_at_creation.h. Built into topmost_at_creation.dll for the process tests and
// linked into the dialog tests.
#include "tests/helpers/topmost_at_creation.h"

namespace {
constexpr char DIALOG_CLASS[] = "#32770";

bool isSystemModalDialog(HWND window) {
  char className[sizeof DIALOG_CLASS + 1] = "";
  GetClassNameA(window, className, sizeof className);
  return lstrcmpA(className, DIALOG_CLASS) == 0 && (GetWindowLongA(window, GWL_STYLE) & DS_SYSMODAL) != 0;
}

void record(HWND window, const char* prop) {
  const bool topmost = (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  SetPropA(window, prop, reinterpret_cast<HANDLE>(topmost ? PROP_TOPMOST : PROP_NOT_TOPMOST));
}
}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK topmostAtCreationHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) {
    auto window = reinterpret_cast<HWND>(wParam);
    if (isSystemModalDialog(window)) {
      SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      record(window, TOPMOST_AT_CREATION_PROP);
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

extern "C" __declspec(dllexport) LRESULT CALLBACK topmostAtInitialisationHook(int code, WPARAM wParam,
                                                                             LPARAM lParam) {
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && message->message == WM_INITDIALOG && isSystemModalDialog(message->hwnd))
    record(message->hwnd, TOPMOST_AT_INITIALISATION_PROP);
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
