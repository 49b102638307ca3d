// The companion shows its host's big icon as its own. Wine passes no WM_GETICON between processes,
// so the process tests, whose host is another program, never see the icon there; here the host is
// a window of the test process and the dialog is created in the same process, where the message
// goes through on every platform.
#include "app/companion.h"
#include "tests/win32/dialog_fixture.h"
#include "tests/win32/host_on_command_line.h"

namespace {
constexpr char HOST_CLASS[] = "NumvueInProcessHost";

int bigIconRequests;

LRESULT CALLBACK hostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETICON && wParam == ICON_BIG) ++bigIconRequests;
  return DefWindowProcA(window, message, wParam, lParam);
}

// A hidden top-level window with a big and a small icon of its own, neither of them Numvue's.
HWND createHost(HICON bigIcon, HICON smallIcon) {
  static const ATOM hostClass = [] {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = hostProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = HOST_CLASS;
    return RegisterClassA(&windowClass);
  }();
  if (!hostClass) return nullptr;
  HWND host = CreateWindowExA(0, HOST_CLASS, "host", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  SendMessageA(host, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon));
  SendMessageA(host, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
  return host;
}

class CompanionIconTest : public CompanionDialogTest {
 protected:
  HWND makeHost() override {
    bigIcon_ = LoadIconA(nullptr, IDI_WARNING);
    smallIcon_ = LoadIconA(nullptr, IDI_QUESTION);
    HWND host = createHost(bigIcon_, smallIcon_);
    bigIconRequests = 0;
    return host;
  }

  HICON bigIcon_ = nullptr, smallIcon_ = nullptr;
};

TEST_F(CompanionIconTest, TheCompanionShowsTheHostsBigIcon) {
  ASSERT_EQ(hostWindow, host_) << "the dialog did not start as the host's companion";
  EXPECT_EQ(bigIconRequests, 1) << "asked once, at start";
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(dialog(), WM_GETICON, ICON_BIG, 0)), bigIcon_);
}
}  // namespace
