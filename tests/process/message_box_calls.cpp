#include "tests/process/message_box_calls.h"
#include "tests/process/hook_dll.h"
#include "tests/process/numvue_process.h"

MessageBoxCalls::MessageBoxCalls(DWORD processId, HWND dialog) {
  char name[48];
  messageBoxCaptureSection(processId, name);
  section_ = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(CapturedMessageBox), name);
  if (!section_) return;
  view_ = static_cast<CapturedMessageBox*>(MapViewOfFile(section_, FILE_MAP_WRITE, 0, 0, sizeof(CapturedMessageBox)));
  if (!view_) return;
  const HookDll dll(MESSAGE_BOX_CAPTURE_DLL);
  HHOOK hook = dll.hook(WH_CALLWNDPROC, MESSAGE_BOX_CAPTURE_HOOK_NAME, GetWindowThreadProcessId(dialog, nullptr));
  if (!hook) return;
  // A message sent to the dialog passes the hook, in the program, before the dialog gets it.
  sendAndPump(dialog, WM_NULL);
  pumpUntil([this] { return recording(); }, 5000);
  UnhookWindowsHookEx(hook);
}

MessageBoxCalls::~MessageBoxCalls() {
  if (view_) UnmapViewOfFile(view_);
  if (section_) CloseHandle(section_);
}
