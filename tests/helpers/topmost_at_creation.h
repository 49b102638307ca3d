#pragma once
// Windows creates a dialog whose template has DS_SYSMODAL topmost (WS_EX_TOPMOST); Wine creates it
// at the normal z-order. These hooks make a thread's DS_SYSMODAL dialogs topmost at creation, as
// Windows does, so that tests of the z-order at start-up can fail here too. They run in the
// thread that creates the dialog: installed thread-locally in the dialog tests, and from the
// process tests into numvue.exe's thread through topmost_at_creation.dll, before that thread
// runs. Each hook leaves a window property on the dialog saying what it found, so that a test can
// tell that the hook ran and the window really was topmost when the program got it.
#include <windows.h>

// Set by the WH_CBT hook at HCBT_CREATEWND, after it made the window topmost; by the
// WH_CALLWNDPROC hook when WM_INITDIALOG arrives, before the dialog procedure sees it.
constexpr char TOPMOST_AT_CREATION_PROP[] = "NumvueTest.TopmostAtCreation";
constexpr char TOPMOST_AT_INITIALISATION_PROP[] = "NumvueTest.TopmostAtInitialisation";
// The properties' values.
constexpr INT_PTR PROP_NOT_TOPMOST = 1, PROP_TOPMOST = 2;

constexpr char TOPMOST_AT_CREATION_DLL[] = "topmost_at_creation.dll";
constexpr char CREATION_HOOK_NAME[] = "topmostAtCreationHook";           // WH_CBT
constexpr char INITIALISATION_HOOK_NAME[] = "topmostAtInitialisationHook";  // WH_CALLWNDPROC

extern "C" {
LRESULT CALLBACK topmostAtCreationHook(int code, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK topmostAtInitialisationHook(int code, WPARAM wParam, LPARAM lParam);
}

// The value a hook left on the window: PROP_TOPMOST, PROP_NOT_TOPMOST, or 0 if it never saw it.
// GetProp reads another process's window too.
inline INT_PTR hookRecord(HWND window, const char* prop) {
  return reinterpret_cast<INT_PTR>(GetPropA(window, prop));
}

// Both hooks on the calling thread for as long as the object lives: the dialogs that the thread
// creates meanwhile are topmost at creation (the dialog tests).
class TopmostAtCreationHooks {
 public:
  TopmostAtCreationHooks()
      : creation_(SetWindowsHookExA(WH_CBT, topmostAtCreationHook, nullptr, GetCurrentThreadId())),
        initialisation_(SetWindowsHookExA(WH_CALLWNDPROC, topmostAtInitialisationHook, nullptr, GetCurrentThreadId())) {}
  ~TopmostAtCreationHooks() {
    if (creation_) UnhookWindowsHookEx(creation_);
    if (initialisation_) UnhookWindowsHookEx(initialisation_);
  }
  TopmostAtCreationHooks(const TopmostAtCreationHooks&) = delete;
  TopmostAtCreationHooks& operator=(const TopmostAtCreationHooks&) = delete;
  bool installed() const { return creation_ != nullptr && initialisation_ != nullptr; }

 private:
  HHOOK creation_, initialisation_;
};
