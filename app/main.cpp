// Numvue: one 32-bit value shown six ways at once, in one modal dialog.
#include <windows.h>
#include <commctrl.h>
#include "app/main_dialog.h"
#include "app/settings_file.h"
#include "support/crash_reporter.h"
#include "support/fault_barrier.h"
#include "value/dialog_state.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  InitCommonControls();
  installCrashReporter();
  instanceHandle = GetModuleHandleA(nullptr);
  locateSettingsFile();
  DialogBoxParamA(instanceHandle, MAKEINTRESOURCEA(IDD_MAIN), nullptr, behindBarrier<mainDialogProc>, 0);
  ExitProcess(0);
}
