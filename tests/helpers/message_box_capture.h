#pragma once
// What a program hands MessageBoxA, recorded inside it: message_box_capture.dll, whose hook
// procedure is set on the program's thread from outside. On its first call there it points the
// program's import of MessageBoxA at a recorder (tests/helpers/redirected_import.h), which writes
// the first call's parameters into a section that the test made, and then shows the box as the
// real function does. What the platform draws does not tell everything the program asked for: Wine
// ignores MB_TOPMOST, and any icon looks like an icon.
//
// The recorder takes nothing from the heap and little stack: it runs where the crash reporter
// calls MessageBoxA, after a fault, maybe on a damaged heap or a thread that ran its stack out.
#include <windows.h>
#include <cstdint>

constexpr char MESSAGE_BOX_CAPTURE_DLL[] = "message_box_capture.dll";
constexpr char MESSAGE_BOX_CAPTURE_HOOK_NAME[] = "messageBoxCaptureHook";  // WH_CALLWNDPROC

// The section's content, the same layout in the test and in the program (one word size per tree).
struct CapturedMessageBox {
  volatile LONG redirected;  // 1 once the program's calls of MessageBoxA reach the recorder
  volatile LONG calls;       // how many calls came; the fields below hold the first one
  uint64_t owner;            // the owner window's handle
  uint32_t type;             // the style flags (MB_...)
  char caption[64];
  char text[1280];
};

// The section of the process with that identifier: "NumvueTest.MessageBoxA.<process id>".
inline void messageBoxCaptureSection(DWORD processId, char (&name)[48]) {
  wsprintfA(name, "NumvueTest.MessageBoxA.%lu", static_cast<unsigned long>(processId));
}

extern "C" LRESULT CALLBACK messageBoxCaptureHook(int code, WPARAM wParam, LPARAM lParam);
