// The About box of the real numvue.exe, opened with its button and looked at from outside: its
// text, icon and button, its owner, dragging it by its body, and closing it.
#include <gtest/gtest.h>
#include <string>
#include "res/resource_ids.h"
#include "tests/about_text.h"
#include "tests/process/fault_code.h"
#include "tests/process/message_box_window.h"
#include "tests/process/numvue_process.h"
#include "tests/process/remote_code.h"
#include "tests/process/synthetic_input.h"

namespace {
constexpr LONG DRAG_X = 40, DRAG_Y = 30;

// The handle of the program's icon resource 1 as numvue.exe itself loads it. Icons loaded from a
// resource are shared within a process, so a box that shows the program's icon holds this very
// handle, and a box with a system icon does not.
DWORD programIconInside(HANDLE process) {
  RemoteBlock code(process, CODE_PAGE_SIZE, PAGE_EXECUTE_READWRITE);
  if (!code.valid() || !code.write(0, loadOwnIcon(1))) return 0;
  return runRemoteThread(process, code.address());
}

GUITHREADINFO guiState(DWORD thread) {
  GUITHREADINFO state{};
  state.cbSize = sizeof state;
  GetGUIThreadInfo(thread, &state);
  return state;
}

POINT clientBottomLeft(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  POINT corner{client.left + 3, client.bottom - 3};
  ClientToScreen(window, &corner);
  return corner;
}

class AboutBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(numvue.start(freshFolder()));
    dialog = numvue.waitForDialog();
    ASSERT_NE(dialog, nullptr);
    dialogThread = GetWindowThreadProcessId(dialog, nullptr);
  }
  void TearDown() override {
    if (dialog != nullptr && WaitForSingleObject(numvue.process(), 0) == WAIT_TIMEOUT) {
      EXPECT_EQ(numvue.close(), 0u);
    }
  }

  // A click on " About". The box is modal: a sent click would wait until the box is closed.
  HWND openAbout() {
    PostMessageA(GetDlgItem(dialog, IDC_ABOUT), BM_CLICK, 0, 0);
    return waitForProcessWindow(numvue.id(), ABOUT_CAPTION);
  }

  // A press at `from` must start the platform's move loop for the box, and the box must follow the
  // mouse exactly.
  void expectDragMoves(HWND box, POINT from) {
    const RECT before = windowRect(box);
    const POINT to{from.x + DRAG_X, from.y + DRAG_Y};
    mouseMoveTo(from);
    mouseDown(from);
    const bool moving = pumpUntil(
        [&] {
          const GUITHREADINFO state = guiState(dialogThread);
          return (state.flags & GUI_INMOVESIZE) != 0 && state.hwndMoveSize == box;
        },
        3000);
    EXPECT_TRUE(moving) << "a press on the box's body does not start moving the box";
    moveWithButtonHeld(from, to);
    mouseUp(to);
    EXPECT_TRUE(pumpUntil([&] { return (guiState(dialogThread).flags & GUI_INMOVESIZE) == 0; }, 3000));
    const RECT after = windowRect(box);
    EXPECT_EQ(after.left - before.left, DRAG_X);
    EXPECT_EQ(after.top - before.top, DRAG_Y);
    EXPECT_TRUE(IsWindowVisible(box)) << "the drag closed the box";
  }

  NumvueProcess numvue;
  HWND dialog = nullptr;
  DWORD dialogThread = 0;
};

TEST_F(AboutBoxTest, ShowsNameVersionCreditsAndTheProgramIcon) {
  HWND box = openAbout();
  ASSERT_NE(box, nullptr) << "no \"About\" box";
  // Wine's static keeps the text whole, the last line end included.
  EXPECT_EQ(messageBoxText(box), ABOUT_TEXT);

  // The credit line ends with exactly nine blanks.
  const std::string text = messageBoxText(box);
  const size_t creditStart = text.find("\r\n\r\n") + 4;
  const std::string credit = text.substr(creditStart, text.find("\r\n", creditStart) - creditStart);
  const size_t lastNonBlank = credit.find_last_not_of(' ');
  ASSERT_NE(lastNonBlank, std::string::npos);
  EXPECT_EQ(credit.size() - 1 - lastNonBlank, 9u) << "credit line: \"" << credit << "\"";

  const DWORD programIcon = programIconInside(numvue.process());
  EXPECT_NE(programIcon, 0u);
  EXPECT_EQ(static_cast<DWORD>(reinterpret_cast<uintptr_t>(messageBoxIcon(box))), programIcon)
      << "the box does not show the program's icon";

  expectOnlyAnOkButton(box);

  EXPECT_EQ(GetWindow(box, GW_OWNER), dialog);
  EXPECT_FALSE(IsWindowEnabled(dialog)) << "the dialog takes input while the box is open";

  PostMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
  EXPECT_TRUE(waitUntilGone(box));
  EXPECT_TRUE(pumpUntil([&] { return IsWindowEnabled(dialog) != FALSE; }));
}

// Every opening installs the drag anew; each box can be dragged by its text and by its margin and
// closes with Enter, Esc or its OK button.
TEST_F(AboutBoxTest, EachOpeningCanBeDraggedByItsBodyAndClosedLikeAnyMessageBox) {
  enum class Closer { Enter, Escape, ClickOnOk };
  const struct {
    const char* what;
    Closer closer;
  } openings[] = {{"closed with Enter", Closer::Enter}, {"closed with Esc", Closer::Escape}, {"closed with OK", Closer::ClickOnOk}};
  for (const auto& opening : openings) {
    SCOPED_TRACE(opening.what);
    HWND box = openAbout();
    ASSERT_NE(box, nullptr) << "no \"About\" box";
    EXPECT_FALSE(IsWindowEnabled(dialog));
    {
      SCOPED_TRACE("drag on the text");
      expectDragMoves(box, centreOf(childRect(box, MESSAGE_BOX_TEXT_ID)));
    }
    {
      SCOPED_TRACE("drag on the margin");
      expectDragMoves(box, clientBottomLeft(box));
    }
    switch (opening.closer) {
      case Closer::Enter: pressKey(VK_RETURN); break;
      case Closer::Escape: pressKey(VK_ESCAPE); break;
      case Closer::ClickOnOk: click(centreOf(childRect(box, IDOK))); break;
    }
    EXPECT_TRUE(waitUntilGone(box, 3000)) << "the box is still open";
    EXPECT_TRUE(pumpUntil([&] { return IsWindowEnabled(dialog) != FALSE; }, 3000));
    EXPECT_EQ(WaitForSingleObject(numvue.process(), 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "numvue.exe ended";
  }
}

// The About command comes as the button's notification. When it arrives while another program is
// active (sent by an accessibility tool, say), the box must still be owned by the dialog, and the
// dialog must still be blocked while the box is open.
TEST_F(AboutBoxTest, OwnedByTheDialogEvenWhenAnotherProgramIsActive) {
  HWND other = CreateWindowExA(0, "STATIC", "another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                               nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(other, nullptr);
  SetForegroundWindow(other);
  pumpUntil([&] { return guiState(dialogThread).hwndActive == nullptr; }, 2000);
  ASSERT_EQ(GetForegroundWindow(), other);

  HWND button = GetDlgItem(dialog, IDC_ABOUT);
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_ABOUT, BN_CLICKED), reinterpret_cast<LPARAM>(button));
  HWND box = waitForProcessWindow(numvue.id(), ABOUT_CAPTION);
  ASSERT_NE(box, nullptr) << "no \"About\" box";
  EXPECT_EQ(GetWindow(box, GW_OWNER), dialog);
  EXPECT_FALSE(IsWindowEnabled(dialog)) << "the dialog takes input while the box is open";

  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(waitUntilGone(box));
  DestroyWindow(other);
}
}  // namespace
