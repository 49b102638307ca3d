// The About box as the program asks the system for it: every field of the MSGBOXPARAMSA it hands
// MessageBoxIndirectA, seen on its way there. The test program's import of MessageBoxIndirectA
// points at a recorder that keeps a copy and then shows the real box, which a timer closes. What
// the box looks like on screen, its drag and its closing are the process tests' (about_box_test):
// there only what the platform draws can be read, and a box can look right while the program asked
// for something else (another icon source, no owner).
#include <cstdint>
#include <string>
#include "tests/about_text.h"
#include "tests/helpers/redirected_import.h"
#include "tests/win32/dialog_fixture.h"

namespace {
struct AboutCall {
  int calls = 0;
  MSGBOXPARAMSA params{};
  std::string text, caption;  // copies: the program's strings need not outlive the call
};

AboutCall recorded;
decltype(&MessageBoxIndirectA) realMessageBoxIndirect;
HWND mainDialog;

int WINAPI recordingMessageBoxIndirect(const MSGBOXPARAMSA* params) {
  ++recorded.calls;
  recorded.params = *params;
  recorded.text = params->lpszText ? params->lpszText : "";
  recorded.caption = params->lpszCaption ? params->lpszCaption : "";
  return realMessageBoxIndirect(params);
}

// A message box of this thread: a visible top-level dialog other than the main one, whatever its
// owner, so that a box with the wrong owner is closed too and its test fails instead of waiting.
BOOL CALLBACK findMessageBox(HWND window, LPARAM found) {
  char className[8] = "";
  GetClassNameA(window, className, sizeof className);
  if (window == mainDialog || !IsWindowVisible(window) || lstrcmpA(className, "#32770") != 0) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// Runs in the box's modal loop: closes the box once it stands, as a click on OK would.
void CALLBACK closeTheOpenBox(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), findMessageBox, reinterpret_cast<LPARAM>(&box));
  if (box) {
    KillTimer(nullptr, timer);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  }
}

class AboutBoxCallTest : public DialogTest {};

TEST_F(AboutBoxCallTest, TheProgramAsksForItsOwnIconNameAndTextOwnedByTheDialog) {
  RedirectedImport recorder("user32.dll", "MessageBoxIndirectA", reinterpret_cast<void*>(recordingMessageBoxIndirect));
  ASSERT_TRUE(recorder.installed());
  realMessageBoxIndirect = reinterpret_cast<decltype(&MessageBoxIndirectA)>(recorder.original());
  recorded = AboutCall{};
  mainDialog = dialog();
  const UINT_PTR closer = SetTimer(nullptr, 0, 10, closeTheOpenBox);

  click(IDC_ABOUT);  // returns once the box is closed
  KillTimer(nullptr, closer);

  ASSERT_EQ(recorded.calls, 1);
  const MSGBOXPARAMSA& p = recorded.params;
  EXPECT_EQ(p.cbSize, sizeof(MSGBOXPARAMSA));
  EXPECT_EQ(p.hwndOwner, dialog()) << "the box must be the dialog's, which it blocks while open";
  EXPECT_EQ(p.hInstance, GetModuleHandleA(nullptr)) << "the icon comes from the program's own module";
  EXPECT_EQ(recorded.text, ABOUT_TEXT);
  EXPECT_EQ(recorded.caption, ABOUT_CAPTION);
  EXPECT_EQ(p.dwStyle, static_cast<DWORD>(MB_USERICON)) << "the program's icon, no system icon, only OK";
  EXPECT_EQ(reinterpret_cast<uintptr_t>(p.lpszIcon), uintptr_t{1}) << "the program's icon 1";
  EXPECT_EQ(p.dwContextHelpId, 0u);
  EXPECT_EQ(p.lpfnMsgBoxCallback, nullptr);
  EXPECT_EQ(p.dwLanguageId, 0u);
  EXPECT_TRUE(IsWindowEnabled(dialog())) << "the dialog takes input again once the box is closed";
}
}  // namespace
