// The yardstick of the start-up measurement: the smallest modal dialog program, built like
// numvue.exe. It shows its dialog on the first timer tick, as Numvue does, and ends at once when
// started with "--exit-when-shown" (the measurement waits for the window, then for the exit).
#include <windows.h>

namespace {
bool exitWhenShown;

INT_PTR CALLBACK minimalDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      SetTimer(dialog, 1, 1, nullptr);
      return TRUE;
    case WM_TIMER:
      KillTimer(dialog, 1);
      ShowWindow(dialog, SW_SHOW);
      if (exitWhenShown) EndDialog(dialog, 0);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL) EndDialog(dialog, 0);
      return TRUE;
    default:
      return FALSE;
  }
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  exitWhenShown = lstrcmpA(commandLine, "--exit-when-shown") == 0;
  DialogBoxParamA(instance, MAKEINTRESOURCEA(1), nullptr, minimalDialogProc, 0);
  ExitProcess(0);
}
