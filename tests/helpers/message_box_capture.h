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
//
// For the tests of how a report ends, the DLL also stands in for the program's WriteFile and
// SetTimer when the test asks (a log on a share that is slow to answer; a timer that cannot be
// made), can hold the recorder once the real box has come back (as the system's own clean-up after
// the box would wait on a lock that a parked thread holds), and notes what the program may not do
// at the end of a report: come back from the box, or run the libraries' shutdown code.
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
  // Set by the test:
  volatile LONG writeDelayMs;     // each WriteFile of the program first waits this long
  volatile LONG failTimers;       // SetTimer of the program fails
  volatile LONG holdAfterAnswer;  // once an answered box has come back, the recorder waits for ever
  // Noted in the program:
  volatile LONG writes;           // WriteFile calls of the program that came back
  volatile LONG boxAnswered;      // the real MessageBoxA came back with the user's answer
  volatile LONG libraryShutdown;  // the DLL was told that the process exits (DLL_PROCESS_DETACH)
};

// The section of the process with that identifier: "NumvueTest.MessageBoxA.<process id>".
inline void messageBoxCaptureSection(DWORD processId, char (&name)[48]) {
  wsprintfA(name, "NumvueTest.MessageBoxA.%lu", static_cast<unsigned long>(processId));
}

extern "C" LRESULT CALLBACK messageBoxCaptureHook(int code, WPARAM wParam, LPARAM lParam);
