// The host watchdog, tick by tick. The dialog runs in the test process, and in companion mode its
// host is a window of the test process too (host_on_command_line.h). The test takes the thread's
// messages one at a time, so it sees what each tick of the watchdog (timer 2) does, whatever the
// machine's load: while the host stands, or in standalone mode, a tick changes nothing; the first
// tick after the host is gone closes the companion. That the ticks come every 10 ms is
// dialog_timers_test.cpp; the real program's end after its host's, timed from outside, is
// tests/process/companion_test.cpp.
#include "app/companion.h"
#include "tests/win32/dialog_fixture.h"
#include "tests/win32/host_on_command_line.h"

namespace {
constexpr UINT_PTR WATCHDOG_TIMER = 2;
constexpr DWORD NO_TICK_AFTER_MS = 2000;  // some 200 periods: a tick that does not come fails

// Handles the thread's messages as they come until a tick of the dialog's watchdog has been
// handled; false when none comes in time.
bool handleNextWatchdogTick(HWND dialog) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < NO_TICK_AFTER_MS) {
    MSG message;
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
      continue;
    }
    const bool tick = message.message == WM_TIMER && message.hwnd == dialog && message.wParam == WATCHDOG_TIMER;
    TranslateMessage(&message);
    DispatchMessageA(&message);
    if (tick) return true;
  }
  return false;
}

using StandaloneWatchdogTest = DialogTest;

TEST_F(StandaloneWatchdogTest, TicksDoNothing) {
  ASSERT_EQ(hostWindow, nullptr);
  setValue(0x1234);
  for (int tick = 1; tick <= 5; ++tick) {
    ASSERT_TRUE(handleNextWatchdogTick(dialog())) << "tick " << tick << " never came";
    EXPECT_TRUE(IsWindowVisible(dialog())) << "tick " << tick;
  }
  EXPECT_EQ(bits(), 0x1234u);
  EXPECT_EQ(text(IDC_HEX_EDIT), "1234");
}

class CompanionWatchdogTest : public CompanionDialogTest {
 protected:
  HWND makeHost() override {
    return CreateWindowExA(0, "STATIC", "host", WS_POPUP, 0, 0, 100, 50, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  }
};

TEST_F(CompanionWatchdogTest, TheFirstTickAfterTheHostIsGoneClosesTheCompanion) {
  ASSERT_EQ(hostWindow, host_) << "the dialog did not start as the host's companion";
  for (int tick = 1; tick <= 5; ++tick) {
    ASSERT_TRUE(handleNextWatchdogTick(dialog())) << "tick " << tick << " never came";
    ASSERT_TRUE(IsWindowVisible(dialog())) << "tick " << tick << " closed the companion while its host stands";
  }
  DestroyWindow(host_);
  host_ = nullptr;
  ASSERT_TRUE(handleNextWatchdogTick(dialog())) << "no tick after the host's end";
  EXPECT_FALSE(IsWindowVisible(dialog())) << "the first tick after the host's end left the companion open";
}
}  // namespace
