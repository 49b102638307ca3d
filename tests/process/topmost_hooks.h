#pragma once
// Windows creates numvue.exe's dialog topmost (its template has DS_SYSMODAL); Wine does not, so
// there a test that says "the start-up took the topmost state away" would pass whatever the
// program does. These install the hooks of topmost_at_creation.dll (tests/helpers) on numvue.exe's
// thread while it is still suspended (NumvueProcess::startSuspended), so that its dialog is
// topmost at creation as on Windows. The hooks stay until the object ends.
#include <windows.h>

class TopmostAtCreation {
 public:
  explicit TopmostAtCreation(DWORD threadId);
  ~TopmostAtCreation();
  TopmostAtCreation(const TopmostAtCreation&) = delete;
  TopmostAtCreation& operator=(const TopmostAtCreation&) = delete;
  bool installed() const { return creation_ != nullptr && initialisation_ != nullptr; }

 private:
  HMODULE dll_ = nullptr;
  HHOOK creation_ = nullptr, initialisation_ = nullptr;
};

// Whether the hooks made the dialog topmost at its creation and found it so when its
// initialisation began, before the program's own code ran.
bool wasTopmostWhenInitialised(HWND dialog);
