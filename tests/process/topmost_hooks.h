#pragma once
// Windows creates numvue.exe's dialog topmost (its template has DS_SYSMODAL); Wine does not, so
// there a test that says "the start-up took the topmost state away" would pass whatever the
// program does. These install the hooks of topmost_at_creation.dll (tests/helpers) on numvue.exe's
// thread while it is still suspended (NumvueProcess::startSuspended), so that its dialog is
// topmost at creation as on Windows. The hooks stay until the object ends.
#include <windows.h>
#include <string>
#include "tests/process/hook_dll.h"
#include "tests/process/numvue_process.h"

class TopmostAtCreation {
 public:
  explicit TopmostAtCreation(DWORD threadId);
  ~TopmostAtCreation();
  TopmostAtCreation(const TopmostAtCreation&) = delete;
  TopmostAtCreation& operator=(const TopmostAtCreation&) = delete;
  bool installed() const { return creation_ != nullptr && initialisation_ != nullptr; }

 private:
  HookDll dll_;
  HHOOK creation_ = nullptr, initialisation_ = nullptr;
};

// Whether the hooks made the dialog topmost at its creation and found it so when its
// initialisation began, before the program's own code ran.
bool wasTopmostWhenInitialised(HWND dialog);

// Starts numvue.exe in the folder with the hooks on its thread, lets it run, and waits for its
// dialog; checks on the way that the hooks took hold and made the dialog topmost. Null if no dialog.
HWND startCreatedTopmost(NumvueProcess& numvue, const std::string& folder, const std::string& arguments = "");
