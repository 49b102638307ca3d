#include "support/report_end.h"

namespace {
// From the start of a report to the box's activation, measured under Wine on a busy two-core
// machine (the README's crash reporter section): the deadline leaves the slowest of those several
// times over, and still ends soon a report whose box cannot appear.
constexpr DWORD BOX_DEADLINE_MS = 10000;
// The watching thread waits and ends the process: a small stack is plenty.
constexpr SIZE_T WATCHER_STACK_SIZE = 64 * 1024;

HANDLE reportStarted, boxShown;  // manual-reset events, each set once
DWORD exitCodeOfTheReport;
HHOOK boxHook;
HWND box;

DWORD WINAPI watchTheReport(void*) {
  WaitForSingleObject(reportStarted, INFINITE);
  if (WaitForSingleObject(boxShown, BOX_DEADLINE_MS) == WAIT_TIMEOUT) endProcessNow(exitCodeOfTheReport);
  return 0;
}

// The box is activated as it is shown: it is the first window activated on the reporting thread
// once the hook is set. Its destruction is the user's answer.
LRESULT CALLBACK boxHookProc(int code, WPARAM wParam, LPARAM lParam) {
  const auto window = reinterpret_cast<HWND>(wParam);
  if (code == HCBT_ACTIVATE && !box) {
    box = window;
    SetEvent(boxShown);
  } else if (code == HCBT_DESTROYWND && window == box) {
    endProcessNow(exitCodeOfTheReport);
  }
  return CallNextHookEx(boxHook, code, wParam, lParam);
}
}  // namespace

void prepareReportEnd() {
  reportStarted = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  boxShown = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  if (!reportStarted || !boxShown) return;
  HANDLE watcher = CreateThread(nullptr, WATCHER_STACK_SIZE, watchTheReport, nullptr,
                                STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (watcher) CloseHandle(watcher);
}

void armReportEnd(DWORD exitCode) {
  exitCodeOfTheReport = exitCode;  // written before the event that lets the watcher read it
  SetEvent(reportStarted);
}

void watchTheBox() { boxHook = SetWindowsHookExA(WH_CBT, boxHookProc, nullptr, GetCurrentThreadId()); }

void endProcessNow(DWORD exitCode) {
  TerminateProcess(GetCurrentProcess(), exitCode);
  for (;;) Sleep(INFINITE);  // not reached: the call ends this thread too
}
