// numvue.ini as the real program reads it at start and writes it at close. What the dialog makes
// of each stored key's values is tests/win32/stored_settings_test.cpp.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "res/resource_ids.h"
#include "tests/process/desktop_geometry.h"
#include "tests/process/numvue_process.h"
#include "tests/process/settings_text.h"
#include "tests/process/topmost_hooks.h"
#include "tests/process/utf8_path.h"

namespace {
class SettingsTest : public testing::Test {
 protected:
  void SetUp() override { folder_ = freshFolder(); }

  // Starts standalone with this settings file (none if options is null) and waits for the dialog.
  HWND startWith(const std::vector<Option>* options) {
    if (options != nullptr) writeFile(settingsFile(folder_), optionsFile(*options));
    EXPECT_TRUE(numvue_.start(folder_));
    HWND dialog = numvue_.waitForDialog();
    EXPECT_NE(dialog, nullptr) << "numvue showed no dialog";
    return dialog;
  }
  HWND startWith(const std::vector<Option>& options) { return startWith(&options); }

  // As startWith, with the dialog topmost from its creation, as its template makes it on Windows
  // (topmost_hooks.h): so that a test of the z-order the start-up settles can fail under Wine too.
  HWND startCreatedTopmost(const std::vector<Option>* options) {
    if (options != nullptr) writeFile(settingsFile(folder_), optionsFile(*options));
    return ::startCreatedTopmost(numvue_, folder_);
  }

  std::string folder_;
  NumvueProcess numvue_;
};

bool isDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

TEST_F(SettingsTest, WithoutASettingsFileEverythingHasItsDefault) {
  const POINT centre = screenCentre();
  SetCursorPos(centre.x, centre.y);
  HWND dialog = startCreatedTopmost(nullptr);
  ASSERT_NE(dialog, nullptr);

  EXPECT_EQ(controlText(dialog, IDC_RADIX_EDIT), "3");
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_MEMO_RECALL)));
  EXPECT_EQ(controlText(dialog, IDC_MEMO_RECALL), "");
  EXPECT_TRUE(isChecked(dialog, IDC_SPLIT_BINARY));
  EXPECT_FALSE(isChecked(dialog, IDC_SIGNED));
  EXPECT_FALSE(isChecked(dialog, IDC_ALWAYS_ON_TOP));
  EXPECT_FALSE(isTopmost(dialog)) << "the template's topmost state must be taken away";
  EXPECT_EQ(bitGridValue(dialog), 0u);
  EXPECT_EQ(controlText(dialog, IDC_HEX_EDIT), "0");

  // First run: centred on the monitor under the pointer.
  const RECT monitor = monitorArea(centre), window = windowRect(dialog);
  EXPECT_EQ(window.left, monitor.left + widthOf(monitor) / 2 - widthOf(window) / 2);
  EXPECT_EQ(window.top, monitor.top + heightOf(monitor) / 2 - heightOf(window) / 2);
}

// The three ways to close a standalone window all save every key and end with exit code 0.
enum class CloseBy { CancelCommand, CloseMessage, EscapeKey };

class ClosingTest : public SettingsTest, public testing::WithParamInterface<CloseBy> {};

std::string closeByName(const testing::TestParamInfo<CloseBy>& way) {
  switch (way.param) {
    case CloseBy::CancelCommand: return "CancelCommand";
    case CloseBy::CloseMessage: return "CloseMessage";
    default: return "EscapeKey";
  }
}

TEST_P(ClosingTest, WritesEveryKeyAsUnsignedDecimalAndEndsWithCodeZero) {
  HWND dialog = startWith(nullptr);
  ASSERT_NE(dialog, nullptr);
  // A left edge off the screen and the top bit set: both must be written as unsigned numbers.
  SetWindowPos(dialog, nullptr, -10, -20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  sendAndPump(GetDlgItem(dialog, IDC_HEX_EDIT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("FFFFFFFE"));
  ASSERT_EQ(bitGridValue(dialog), 0xFFFFFFFEu);
  const RECT window = windowRect(dialog);
  ASSERT_EQ(window.left, -10);

  switch (GetParam()) {
    case CloseBy::CancelCommand: PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); break;
    case CloseBy::CloseMessage: PostMessageA(dialog, WM_CLOSE, 0, 0); break;
    case CloseBy::EscapeKey:
      // Posted to the focused HEX edit, the key goes through the dialog manager's message loop,
      // which turns Escape into IDCANCEL.
      PostMessageA(GetDlgItem(dialog, IDC_HEX_EDIT), WM_KEYDOWN, VK_ESCAPE, 0x00010001);
      break;
  }
  EXPECT_EQ(numvue_.waitForExit(), 0u);

  const std::vector<Option> written = readOptions(readFile(settingsFile(folder_)));
  std::vector<std::string> keys;
  for (const Option& option : written) {
    keys.push_back(option.first);
    EXPECT_TRUE(isDigits(option.second)) << option.first << "=" << option.second << " is not unsigned decimal";
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"x", "y", "config", "value", "memo", "base"}));
  auto options = optionMap(readFile(settingsFile(folder_)));
  EXPECT_EQ(options["x"], std::to_string(static_cast<uint32_t>(window.left)));
  EXPECT_EQ(options["y"], std::to_string(static_cast<uint32_t>(window.top)));
  EXPECT_EQ(options["config"], "4");
  EXPECT_EQ(options["value"], "4294967294");
  EXPECT_EQ(options["memo"], "0");
  EXPECT_EQ(options["base"], "3");
}

INSTANTIATE_TEST_SUITE_P(EveryWayToClose, ClosingTest,
                         testing::Values(CloseBy::CancelCommand, CloseBy::CloseMessage, CloseBy::EscapeKey),
                         closeByName);

TEST_F(SettingsTest, ARestartBringsBackOptionsValueMemoRadixAndPosition) {
  HWND dialog = startWith(nullptr);
  ASSERT_NE(dialog, nullptr);
  SetWindowPos(dialog, nullptr, 200, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  HWND hex = GetDlgItem(dialog, IDC_HEX_EDIT);
  sendAndPump(hex, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("DEADBEEF"));
  sendAndPump(GetDlgItem(dialog, IDC_MEMO_STORE), BM_CLICK);
  sendAndPump(hex, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("1234"));
  sendAndPump(GetDlgItem(dialog, IDC_RADIX_EDIT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("7"));
  sendAndPump(GetDlgItem(dialog, IDC_SIGNED), BM_CLICK);
  sendAndPump(GetDlgItem(dialog, IDC_SPLIT_BINARY), BM_CLICK);
  sendAndPump(GetDlgItem(dialog, IDC_ALWAYS_ON_TOP), BM_CLICK);
  ASSERT_TRUE(isTopmost(dialog));
  ASSERT_EQ(numvue_.close(), 0u);

  NumvueProcess again;
  ASSERT_TRUE(again.start(folder_));
  HWND restarted = again.waitForDialog();
  ASSERT_NE(restarted, nullptr);
  const RECT window = windowRect(restarted);
  EXPECT_EQ(window.left, 200);
  EXPECT_EQ(window.top, 150);
  EXPECT_TRUE(isChecked(restarted, IDC_SIGNED));
  EXPECT_FALSE(isChecked(restarted, IDC_SPLIT_BINARY));
  EXPECT_TRUE(isChecked(restarted, IDC_ALWAYS_ON_TOP));
  EXPECT_TRUE(isTopmost(restarted));
  EXPECT_EQ(bitGridValue(restarted), 0x1234u);
  EXPECT_EQ(controlText(restarted, IDC_HEX_EDIT), "1234");
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(restarted, IDC_MEMO_RECALL)));
  EXPECT_EQ(controlText(restarted, IDC_MEMO_RECALL), "DEADBEEF");
  EXPECT_EQ(controlText(restarted, IDC_RADIX_EDIT), "7");
  EXPECT_EQ(controlText(restarted, IDC_RDX_EDIT), "16405") << "0x1234 in radix 7";
  EXPECT_EQ(again.close(), 0u);
}

// The program finds its settings by its real path, also in a folder whose name the ANSI code page
// cannot spell (a Cyrillic user name's Downloads folder on a Western system); the file is the same
// plain ANSI text, without a byte order mark, in either folder, and comes back at the next start.
TEST(ProgramFolderTest, SettingsSurviveARestartWhateverTheFolderIsNamed) {
  const struct {
    const char* what;
    const char* nameEnd;
    bool unspelled;  // whatever the temporary folder's own name, this one's the code page cannot spell
  } folders[] = {
      {"an ASCII name", "plain", false},
      {"a name no code page spells", NAME_NO_CODE_PAGE_SPELLS, true},
  };
  for (const auto& named : folders) {
    SCOPED_TRACE(named.what);
    const std::string folder = freshFolder(named.nameEnd);
    if (named.unspelled) {
      ASSERT_FALSE(ansiCodePageSpells(folder));
    }
    {
      NumvueProcess numvue;
      ASSERT_TRUE(numvue.start(folder));
      HWND dialog = numvue.waitForDialog();
      ASSERT_NE(dialog, nullptr);
      SetWindowPos(dialog, nullptr, 120, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      sendAndPump(GetDlgItem(dialog, IDC_HEX_EDIT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("CAFE1234"));
      sendAndPump(GetDlgItem(dialog, IDC_SIGNED), BM_CLICK);
      ASSERT_EQ(numvue.close(), 0u);
    }
    EXPECT_EQ(readFile(settingsFile(folder)),
              optionsFile({{"x", "120"}, {"y", "90"}, {"config", "6"}, {"value", "3405648436"}, {"memo", "0"},
                           {"base", "3"}}));
    NumvueProcess again;
    ASSERT_TRUE(again.start(folder));
    HWND restarted = again.waitForDialog();
    ASSERT_NE(restarted, nullptr);
    EXPECT_EQ(windowRect(restarted).left, 120);
    EXPECT_EQ(windowRect(restarted).top, 90);
    EXPECT_EQ(bitGridValue(restarted), 0xCAFE1234u);
    EXPECT_TRUE(isChecked(restarted, IDC_SIGNED));
    EXPECT_EQ(again.close(), 0u);
  }
}

// Half a stored position is no position: the window is placed as on a first run.
class HalfPositionTest : public SettingsTest, public testing::WithParamInterface<std::vector<Option>> {};

TEST_P(HalfPositionTest, PlacesTheWindowAsOnAFirstRun) {
  const POINT centre = screenCentre();
  SetCursorPos(centre.x, centre.y);
  HWND dialog = startWith(GetParam());
  ASSERT_NE(dialog, nullptr);
  const RECT monitor = monitorArea(centre), window = windowRect(dialog);
  EXPECT_EQ(window.left, monitor.left + widthOf(monitor) / 2 - widthOf(window) / 2);
  EXPECT_EQ(window.top, monitor.top + heightOf(monitor) / 2 - heightOf(window) / 2);
}

INSTANTIATE_TEST_SUITE_P(Positions, HalfPositionTest,
                         testing::Values(std::vector<Option>{{"x", "40"}}, std::vector<Option>{{"x", "40"}, {"y", ""}},
                                         std::vector<Option>{{"y", "40"}}, std::vector<Option>{{"x", ""}, {"y", "40"}}));
}  // namespace
