#include "support/report_end.h"
#include "support/awake_clock.h"

namespace {
// Writing the record to a log on a network share that is reconnecting takes as long as the share
// takes to answer or to be given up (about a minute, the client's own limit); a write that takes
// longer is stuck for good.
constexpr DWORD WRITE_LIMIT_MS = 60000;
// From the written record to the box's activation, measured under Wine on a busy two-core machine:
// 0.1 to 0.8 s for the 64-bit build, 0.45 to 0.86 s for the 32-bit build under qemu's emulation.
// The deadline leaves the slowest of those more than ten times over, for a machine that is busier
// still, and still ends a report whose box cannot appear before a user would reach for the task
// manager.
constexpr DWORD BOX_DEADLINE_MS = 10000;
// A shown box handles a message of its thread's timer every second while it waits for the user; a
// box that has handled nothing for the deadline is stuck on a lock (under Wine, a box whose thread
// needs the heap to paint or to take a click) and will never be answered.
constexpr UINT HEARTBEAT_MS = 1000;
// Without the hooks or the timer a box that waits for the user cannot be told from a stuck one: one
// deadline then ends the report, long enough for the user to have read the box.
constexpr DWORD UNWATCHED_LIMIT_MS = 10 * 60 * 1000;
// The watching thread waits and ends the process: a small stack is plenty.
constexpr SIZE_T WATCHER_STACK_SIZE = 64 * 1024;

// Manual-reset events, each set once; neverSet is what the long deadline waits on.
HANDLE reportStarted, recordWritten, boxShown, neverSet;
HANDLE boxAlive;  // auto-reset: set at every message the box's thread takes
DWORD exitCodeOfTheReport;
bool boxUnwatched;  // written before boxShown is set
HHOOK windowHook, messageHook;
HWND box;

DWORD WINAPI watchTheReport(void*) {
  WaitForSingleObject(reportStarted, INFINITE);
  if (waitAwake(recordWritten, WRITE_LIMIT_MS) && waitAwake(boxShown, BOX_DEADLINE_MS)) {
    if (boxUnwatched) waitAwake(neverSet, UNWATCHED_LIMIT_MS);
    else while (waitAwake(boxAlive, BOX_DEADLINE_MS)) continue;
  }
  endProcessNow(exitCodeOfTheReport);
}

// The box is activated as it is shown: it is the first window activated on the reporting thread
// once the hook is set. Its destruction is the user's answer.
LRESULT CALLBACK windowHookProc(int code, WPARAM wParam, LPARAM lParam) {
  const auto window = reinterpret_cast<HWND>(wParam);
  if (code == HCBT_ACTIVATE && !box) {
    box = window;
    SetEvent(boxShown);
  } else if (code == HCBT_DESTROYWND && window == box) {
    endProcessNow(exitCodeOfTheReport);
  }
  return CallNextHookEx(windowHook, code, wParam, lParam);
}

LRESULT CALLBACK messageHookProc(int code, WPARAM wParam, LPARAM lParam) {
  SetEvent(boxAlive);
  return CallNextHookEx(messageHook, code, wParam, lParam);
}
}  // namespace

void prepareReportEnd() {
  prepareAwakeClock();
  reportStarted = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  recordWritten = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  boxShown = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  neverSet = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  boxAlive = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  if (!reportStarted || !recordWritten || !boxShown || !neverSet || !boxAlive) return;
  HANDLE watcher = CreateThread(nullptr, WATCHER_STACK_SIZE, watchTheReport, nullptr,
                                STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (watcher) CloseHandle(watcher);
}

void armReportEnd(DWORD exitCode) {
  exitCodeOfTheReport = exitCode;  // written before the event that lets the watcher read it
  SetEvent(reportStarted);
}

void recordDone() { SetEvent(recordWritten); }

void watchTheBox() {
  const DWORD thread = GetCurrentThreadId();
  windowHook = SetWindowsHookExA(WH_CBT, windowHookProc, nullptr, thread);
  messageHook = SetWindowsHookExA(WH_GETMESSAGE, messageHookProc, nullptr, thread);
  // A thread timer: its messages go to no window.
  const bool heartbeat = SetTimer(nullptr, 0, HEARTBEAT_MS, nullptr) != 0;
  if (windowHook && messageHook && heartbeat) return;
  // The box's appearance and life cannot be seen: from here on only the long deadline counts.
  boxUnwatched = true;
  SetEvent(boxShown);
}

void endProcessNow(DWORD exitCode) {
  TerminateProcess(GetCurrentProcess(), exitCode);
  for (;;) Sleep(INFINITE);  // not reached: the call ends this thread too
}
