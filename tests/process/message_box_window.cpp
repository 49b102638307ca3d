#include "tests/process/message_box_window.h"
#include <gtest/gtest.h>
#include "tests/process/numvue_process.h"

namespace {
std::string className(HWND window) {
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

template <typename Visit>
BOOL CALLBACK visitChild(HWND child, LPARAM visit) {
  (*reinterpret_cast<Visit*>(visit))(child);
  return TRUE;
}

template <typename Visit>
void forEachChild(HWND parent, Visit visit) {
  EnumChildWindows(parent, visitChild<Visit>, reinterpret_cast<LPARAM>(&visit));
}
}  // namespace

HWND waitForProcessWindow(DWORD processId, const char* caption, DWORD timeoutMs) {
  HWND found = nullptr;
  pumpUntil([&] { return (found = findProcessWindow(processId, caption)) != nullptr; }, timeoutMs);
  return found;
}

bool waitUntilGone(HWND window, DWORD timeoutMs) {
  return pumpUntil([window] { return !IsWindow(window) || !IsWindowVisible(window); }, timeoutMs);
}

std::string messageBoxText(HWND box) { return controlText(box, MESSAGE_BOX_TEXT_ID); }

HICON messageBoxIcon(HWND box) {
  HICON icon = nullptr;
  forEachChild(box, [&](HWND child) {
    if (className(child) == "Static" && (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
      icon = reinterpret_cast<HICON>(sendAndPump(child, STM_GETICON));
  });
  return icon;
}

std::vector<BoxButton> messageBoxButtons(HWND box) {
  std::vector<BoxButton> buttons;
  forEachChild(box, [&](HWND child) {
    if (className(child) == "Button") buttons.push_back({GetDlgCtrlID(child), windowText(child)});
  });
  return buttons;
}

void expectOnlyAnOkButton(HWND box) {
  const std::vector<BoxButton> buttons = messageBoxButtons(box);
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0].id, IDOK);
  if (PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_ENGLISH) EXPECT_EQ(buttons[0].text, "OK");
  else EXPECT_FALSE(buttons[0].text.empty());
}

RECT childRect(HWND box, int id) { return windowRect(GetDlgItem(box, id)); }
