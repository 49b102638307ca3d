// The companion shows its host's big icon as its own. Wine passes no WM_GETICON between processes,
// so the process tests, whose host is another program, never see the icon there; here the host is
// a window of the test process and the dialog is created in the same process, where the message
// goes through on every platform.
#include <cstdlib>
#include <optional>
#include <string>
#include "app/command_line.h"
#include "app/companion.h"
#include "tests/win32/dialog_fixture.h"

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

// The dialog takes companion mode from the process command line, which the program splits once and
// keeps (splitCommandLine). For as long as the object lives the kept list names the host window,
// as "numvue.exe <host>" would; then it is the test program's own again.
class HostOnTheCommandLine {
 public:
  explicit HostOnTheCommandLine(HWND host)
      : kept_(const_cast<ArgumentList&>(splitCommandLine())), own_(kept_) {
    const std::string line = "numvue.exe " + std::to_string(reinterpret_cast<UINT_PTR>(host));
    kept_ = splitArguments(line.c_str());
  }
  ~HostOnTheCommandLine() {
    std::free(kept_.argv);
    std::free(kept_.strings);
    kept_ = own_;
  }
  HostOnTheCommandLine(const HostOnTheCommandLine&) = delete;
  HostOnTheCommandLine& operator=(const HostOnTheCommandLine&) = delete;

 private:
  ArgumentList& kept_;
  const ArgumentList own_;
};

class CompanionIconTest : public DialogTest {
 protected:
  void SetUp() override {
    bigIcon_ = LoadIconA(nullptr, IDI_WARNING);
    smallIcon_ = LoadIconA(nullptr, IDI_QUESTION);
    host_ = createHost(bigIcon_, smallIcon_);
    ASSERT_NE(host_, nullptr);
    bigIconRequests = 0;
    hostArgument_.emplace(host_);
    DialogTest::SetUp();
  }
  void TearDown() override {
    DialogTest::TearDown();
    hostArgument_.reset();
    if (host_) DestroyWindow(host_);
  }

  HICON bigIcon_ = nullptr, smallIcon_ = nullptr;
  HWND host_ = nullptr;
  std::optional<HostOnTheCommandLine> hostArgument_;
};

TEST_F(CompanionIconTest, TheCompanionShowsTheHostsBigIcon) {
  ASSERT_EQ(hostWindow, host_) << "the dialog did not start as the host's companion";
  EXPECT_EQ(bigIconRequests, 1) << "asked once, at start";
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(dialog(), WM_GETICON, ICON_BIG, 0)), bigIcon_);
}
}  // namespace
