// The platform's own cost, the yardstick of the start-up and keystroke measurements: Numvue's own
// dialog template (the same .rc file, the same IDD_MAIN) run by a dialog procedure that does
// nothing. The dialog manager creates every control, shows the window when its queue is first
// idle, and the edits take keystrokes as plain edits. The procedure only lets Close and Escape end
// the dialog, so that the program can be left by hand.
#include <windows.h>
#include <commctrl.h>
#include "res/resource_ids.h"

namespace {
INT_PTR CALLBACK emptyDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) EndDialog(dialog, 0);
  return FALSE;
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  InitCommonControls();  // the template holds an up-down control
  DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_MAIN), nullptr, emptyDialogProc, 0);
  ExitProcess(0);
}
