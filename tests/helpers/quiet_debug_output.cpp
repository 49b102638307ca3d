// Linked into every GoogleTest program of the Windows builds.
//
// Under qemu's user-mode emulation of 32-bit Wine (NUMVUE_EMULATED_32BIT=1), a thread that is
// starting while another thread raises an exception and handles it takes the whole process down
// ("uncaught target signal 11", "stack smashing detected", an ld.so assertion: measured with a
// thread resumed just before OutputDebugStringA). GoogleTest does exactly that on a program's first
// failed or skipped check: it starts the watcher thread of its per-thread result reporter, then
// prints the message and hands it to OutputDebugStringA, which raises DBG_PRINTEXCEPTION_C. There
// the first failure or skip of a run ended the test program instead of being reported, and every
// test after it was lost.
//
// So there, and only there, the program's own calls of OutputDebugString do nothing: the text still
// reaches stdout, and no debugger listens to an emulated run. Set up before main, so that it holds
// for the whole run.
#include <windows.h>
#include "tests/helpers/redirected_import.h"
#include "tests/helpers/under_emulation.h"

namespace {
void WINAPI ignoreA(const char*) {}
void WINAPI ignoreW(const wchar_t*) {}

struct QuietDebugOutput {
  RedirectedImport narrow{"kernel32.dll", "OutputDebugStringA", reinterpret_cast<void*>(ignoreA)};
  RedirectedImport wide{"kernel32.dll", "OutputDebugStringW", reinterpret_cast<void*>(ignoreW)};
};

// Lives to the end of the process; its slots are never put back, so no call can land mid-change.
[[maybe_unused]] QuietDebugOutput* const quiet = runsUnderEmulation() ? new QuietDebugOutput : nullptr;
}  // namespace
