// The dialog's two timers as the program asks the system for them: timer 1 (IDT_SHOW) after 1 ms,
// which shows the window once, and timer 2 (IDT_HOST_WATCHDOG) every 10 ms, which ends a companion
// whose host is gone. The test program's import of SetTimer points at a recorder while the dialog
// starts, so the periods are read exactly, whatever the machine's load; how soon a real companion
// ends after its host, timed from outside, is tests/process/companion_test.cpp.
#include <vector>
#include "tests/helpers/redirected_import.h"
#include "tests/win32/dialog_fixture.h"

namespace {
struct TimerCall {
  HWND window;
  UINT_PTR id;
  UINT period;
  TIMERPROC procedure;
};

std::vector<TimerCall> timerCalls;
decltype(&SetTimer) realSetTimer;

UINT_PTR WINAPI recordingSetTimer(HWND window, UINT_PTR id, UINT period, TIMERPROC procedure) {
  timerCalls.push_back({window, id, period, procedure});
  return realSetTimer(window, id, period, procedure);
}

// The calls the program made for this timer of this window.
std::vector<TimerCall> callsFor(HWND window, UINT_PTR id) {
  std::vector<TimerCall> calls;
  for (const TimerCall& call : timerCalls)
    if (call.window == window && call.id == id) calls.push_back(call);
  return calls;
}

TEST(DialogTimersTest, ShowsAfterOneMillisecondAndWatchesTheHostEveryTenMilliseconds) {
  timerCalls.clear();
  HWND dialog = nullptr;
  {
    RedirectedImport recorder("user32.dll", "SetTimer", reinterpret_cast<void*>(recordingSetTimer));
    ASSERT_TRUE(recorder.installed());
    realSetTimer = reinterpret_cast<decltype(&SetTimer)>(recorder.original());
    dialog = createMainDialog();  // returns once the first tick of timer 1 has shown the window
  }
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(IsWindowVisible(dialog));
  const struct {
    UINT_PTR id;
    UINT period;
  } expected[] = {{1, 1}, {2, 10}};
  for (const auto& timer : expected) {
    const std::vector<TimerCall> calls = callsFor(dialog, timer.id);
    ASSERT_EQ(calls.size(), 1u) << "timer " << timer.id << " set once";
    EXPECT_EQ(calls[0].period, timer.period) << "timer " << timer.id;
    EXPECT_EQ(calls[0].procedure, nullptr) << "timer " << timer.id << " arrives as WM_TIMER";
  }
  DestroyWindow(dialog);
  DialogTest::pump();
}
}  // namespace
