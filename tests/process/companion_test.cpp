// Companion mode of the real program, driven from outside with a stand-in host window in the test
// process.
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include "res/resource_ids.h"
#include "tests/elapsed_time.h"
#include "tests/process/desktop_geometry.h"
#include "tests/process/numvue_process.h"
#include "tests/process/settings_text.h"
#include "tests/process/test_host.h"
#include "tests/process/topmost_hooks.h"

namespace {
constexpr int COMPANION_BUTTONS[] = {IDC_GET_OPERAND1, IDC_GET_OPERAND2, IDC_GET_RESULT,
                                     IDC_SET_OPERAND1, IDC_SET_OPERAND2, IDC_COMPANION_CLOSE};
constexpr int STANDALONE_BUTTONS[] = {IDC_CLEAR, IDC_ABOUT, IDCANCEL};

class CompanionTest : public testing::Test {
 protected:
  void SetUp() override { folder_ = freshFolder(); }

  // Starts Numvue for host_ with these further arguments and waits for its dialog.
  HWND startCompanion(const std::string& moreArguments = "") {
    std::string arguments = host_.handleArgument();
    if (!moreArguments.empty()) arguments += " " + moreArguments;
    EXPECT_TRUE(numvue_.start(folder_, arguments));
    HWND dialog = numvue_.waitForDialog();
    EXPECT_NE(dialog, nullptr) << "numvue showed no dialog";
    return dialog;
  }

  // As startCompanion, with the dialog topmost from its creation, as its template makes it on
  // Windows (topmost_hooks.h): Wine creates it at the normal z-order, and a companion keeps the
  // z-order it was created with.
  HWND startCompanionCreatedTopmost() {
    return startCreatedTopmost(numvue_, folder_, host_.handleArgument());
  }

  void click(int id) { sendAndPump(GetDlgItem(numvue_.dialog(), id), BM_CLICK); }

  TestHost host_;
  std::string folder_;
  NumvueProcess numvue_;
};

// The host's three option boxes as Numvue finds them at start, and what it must make of them.
struct HostOptionsCase {
  const char* name;
  bool hostSigned, hostAlwaysOnTop, hostSplitBinary;
  const char* storedConfig;  // in the settings file, which companion mode does not read
};

class HostOptionsTest : public CompanionTest, public testing::WithParamInterface<HostOptionsCase> {};

TEST_P(HostOptionsTest, AreCopiedAndTheWindowIsTopmostEitherWay) {
  const HostOptionsCase& options = GetParam();
  writeFile(settingsFile(folder_), optionsFile({{"config", options.storedConfig}}));
  host_.setChecked(TestHost::SIGNED, options.hostSigned);
  host_.setChecked(TestHost::ALWAYS_ON_TOP, options.hostAlwaysOnTop);
  host_.setChecked(TestHost::SPLIT_BINARY, options.hostSplitBinary);
  HWND dialog = startCompanionCreatedTopmost();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(isChecked(dialog, IDC_SIGNED), options.hostSigned);
  EXPECT_EQ(isChecked(dialog, IDC_ALWAYS_ON_TOP), options.hostAlwaysOnTop);
  EXPECT_EQ(isChecked(dialog, IDC_SPLIT_BINARY), options.hostSplitBinary);
  EXPECT_TRUE(isTopmost(dialog)) << "a companion keeps the z-order it was created with, whatever its box says";
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, HostOptionsTest,
    testing::Values(HostOptionsCase{"OnTopAlone", false, true, false, "4"},
                    HostOptionsCase{"AllButOnTop", true, false, true, "8"},
                    HostOptionsCase{"NoneWhileTheFileHasAll", false, false, false, "14"}),
    [](const testing::TestParamInfo<HostOptionsCase>& options) { return std::string(options.param.name); });

TEST_F(CompanionTest, TheBoxSetsTheZOrderOnlyWhenClicked) {
  host_.setChecked(TestHost::ALWAYS_ON_TOP, false);
  HWND dialog = startCompanionCreatedTopmost();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(isTopmost(dialog));
  click(IDC_ALWAYS_ON_TOP);
  EXPECT_TRUE(isTopmost(dialog));
  click(IDC_ALWAYS_ON_TOP);
  EXPECT_FALSE(isTopmost(dialog));
}

TEST_F(CompanionTest, LooksLikeAPartOfTheHost) {
  NumvueProcess standalone;
  ASSERT_TRUE(standalone.start(freshFolder()));
  ASSERT_NE(standalone.waitForDialog(), nullptr);
  const RECT standaloneWindow = windowRect(standalone.dialog());
  ASSERT_EQ(standalone.close(), 0u);

  HWND dialog = startCompanion();
  ASSERT_NE(dialog, nullptr);
  const RECT window = windowRect(dialog);
  const int buttonHeight = heightOf(windowRect(GetDlgItem(dialog, IDC_SET_OPERAND2)));
  EXPECT_EQ(widthOf(window), widthOf(standaloneWindow));
  EXPECT_EQ(heightOf(window), heightOf(standaloneWindow) + buttonHeight + 2);
  EXPECT_EQ(windowText(dialog), "Numvue");
  for (int id : COMPANION_BUTTONS) EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, id))) << "button " << id;
  for (int id : STANDALONE_BUTTONS) EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, id))) << "button " << id;
  // The second row of buttons lies inside the enlarged client area.
  RECT client;
  GetClientRect(dialog, &client);
  MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&client), 2);
  EXPECT_LE(windowRect(GetDlgItem(dialog, IDC_COMPANION_CLOSE)).bottom, client.bottom);
}

TEST_F(CompanionTest, TakesTheHostsBigIcon) {
  HWND dialog = startCompanion();
  ASSERT_NE(dialog, nullptr);
  const int requests = host_.bigIconRequests();
  DWORD_PTR icon = 0;
  if (!SendMessageTimeoutA(dialog, WM_GETICON, ICON_BIG, 0, SMTO_NORMAL, 5000, &icon))
    GTEST_SKIP() << "this platform passes no WM_GETICON between processes (Wine 8 refuses it), so the host is "
                    "never asked and the icon cannot be read; the dialog tests check the icon with a host in "
                    "their own process (companion_icon_test)";
  EXPECT_EQ(requests, 1) << "asked once, at start";
  EXPECT_EQ(reinterpret_cast<HICON>(icon), host_.bigIcon());
}

// Each Get reads one host control; the others hold decoys, so that reading the wrong one shows.
struct GetCase {
  int button;
  int hostControl;
  const char* hostText;
  uint32_t value;
};

TEST_F(CompanionTest, GetButtonsReadHexadecimalTextFromTheirHostControl) {
  const GetCase cases[] = {
      {IDC_GET_OPERAND1, TestHost::OPERAND1, "1a2B", 0x1A2B},
      {IDC_GET_OPERAND1, TestHost::OPERAND1, "12345678AB", 0x12345678},  // the first 8 characters only
      {IDC_GET_OPERAND1, TestHost::OPERAND1, "0x10", 0},                 // stops at the x
      {IDC_GET_OPERAND2, TestHost::OPERAND2, "ffffffff", 0xFFFFFFFF},
      {IDC_GET_OPERAND2, TestHost::OPERAND2, "", 0},
      {IDC_GET_RESULT, TestHost::RESULT, "BEEF", 0xBEEF},
      {IDC_GET_RESULT, TestHost::RESULT, "7g", 7},
  };
  HWND dialog = startCompanion("7777");
  ASSERT_NE(dialog, nullptr);
  for (const GetCase& get : cases) {
    SCOPED_TRACE(testing::Message() << "button " << get.button << ", host text '" << get.hostText << "'");
    for (int control : {TestHost::OPERAND1, TestHost::OPERAND2, TestHost::RESULT}) host_.setText(control, "ABCDE");
    host_.setText(get.hostControl, get.hostText);
    // Start from a value that no case expects, so that a Get that reads nothing shows.
    sendAndPump(GetDlgItem(dialog, IDC_HEX_EDIT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("5A5A5A5A"));
    click(get.button);
    EXPECT_EQ(bitGridValue(dialog), get.value);
    char hex[16];
    std::snprintf(hex, sizeof hex, "%X", get.value);
    EXPECT_EQ(controlText(dialog, IDC_HEX_EDIT), hex);
    EXPECT_EQ(host_.text(get.hostControl), get.hostText) << "a Get must leave the host's text alone";
  }
}

struct SetCase {
  const char* hexText;  // typed into Numvue's HEX field
  int button;
  int hostControl;
  int untouchedControl;
};

// A Set sends the HEX text as it stands, not the value formatted anew: typed leading zeros go with
// it, and an emptied HEX field sends the empty text (the value is then 0, which would read "0").
TEST_F(CompanionTest, SetButtonsWriteTheHexTextIntoTheirHostControl) {
  const SetCase cases[] = {
      {"FF", IDC_SET_OPERAND2, TestHost::OPERAND2, TestHost::OPERAND1},
      {"DEADBEEF", IDC_SET_OPERAND1, TestHost::OPERAND1, TestHost::OPERAND2},
      {"0", IDC_SET_OPERAND1, TestHost::OPERAND1, TestHost::OPERAND2},
      {"00FF", IDC_SET_OPERAND1, TestHost::OPERAND1, TestHost::OPERAND2},
      {"0000000A", IDC_SET_OPERAND2, TestHost::OPERAND2, TestHost::OPERAND1},
      {"", IDC_SET_OPERAND2, TestHost::OPERAND2, TestHost::OPERAND1},
  };
  HWND dialog = startCompanion("255");
  ASSERT_NE(dialog, nullptr);
  for (const SetCase& set : cases) {
    SCOPED_TRACE(testing::Message() << "button " << set.button << ", value " << set.hexText);
    for (int control : {TestHost::OPERAND1, TestHost::OPERAND2, TestHost::RESULT}) host_.setText(control, "decoy");
    sendAndPump(GetDlgItem(dialog, IDC_HEX_EDIT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(set.hexText));
    ASSERT_EQ(controlText(dialog, IDC_HEX_EDIT), set.hexText) << "the HEX field keeps the text as typed";
    const uint32_t value = bitGridValue(dialog);
    click(set.button);
    EXPECT_EQ(host_.text(set.hostControl), set.hexText);
    EXPECT_EQ(host_.text(set.untouchedControl), "decoy");
    EXPECT_EQ(host_.text(TestHost::RESULT), "decoy") << "the result control is never written";
    EXPECT_EQ(bitGridValue(dialog), value) << "a Set leaves Numvue's value alone";
  }
}

// The value argument (argument 2), or the stored value without one.
struct InitialValueCase {
  const char* name;
  const char* arguments;  // after the host handle
  const char* hex;
};

class InitialValueTest : public CompanionTest, public testing::WithParamInterface<InitialValueCase> {};

TEST_P(InitialValueTest, ComesFromTheCommandLineOrElseTheSettingsFile) {
  writeFile(settingsFile(folder_), optionsFile({{"value", "305419896"}}));
  HWND dialog = startCompanion(GetParam().arguments);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(controlText(dialog, IDC_HEX_EDIT), GetParam().hex);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, InitialValueTest,
    testing::Values(InitialValueCase{"NoValueArgument", "", "12345678"},
                    InitialValueCase{"MinusOne", "-1", "FFFFFFFF"},
                    InitialValueCase{"LargestUnsigned", "4294967295", "FFFFFFFF"},
                    InitialValueCase{"ExtraArgumentsIgnored", "-1 99 abc", "FFFFFFFF"},
                    InitialValueCase{"Zero", "0", "0"},
                    InitialValueCase{"TrailingLettersIgnored", "12ab", "C"},
                    InitialValueCase{"NotANumber", "abc", "0"},
                    InitialValueCase{"EmptyQuoted", "\"\"", "0"},
                    InitialValueCase{"Past32BitsWraps", "4294967296", "0"}),
    [](const testing::TestParamInfo<InitialValueCase>& value) { return std::string(value.param.name); });

// Every way a companion ends saves the settings, host options and the enlarged window included.
enum class CompanionEnd { CloseButton, EscapeKey };

class CompanionEndTest : public CompanionTest, public testing::WithParamInterface<CompanionEnd> {};

TEST_P(CompanionEndTest, SavesTheSettingsAndEndsWithCodeZero) {
  host_.setChecked(TestHost::SIGNED, true);
  host_.setChecked(TestHost::ALWAYS_ON_TOP, true);
  HWND dialog = startCompanion("48879");
  ASSERT_NE(dialog, nullptr);
  const RECT window = windowRect(dialog);
  if (GetParam() == CompanionEnd::CloseButton) {
    PostMessageA(GetDlgItem(dialog, IDC_COMPANION_CLOSE), BM_CLICK, 0, 0);
  } else {
    PostMessageA(GetDlgItem(dialog, IDC_HEX_EDIT), WM_KEYDOWN, VK_ESCAPE, 0x00010001);
  }
  EXPECT_EQ(numvue_.waitForExit(), 0u);
  auto options = optionMap(readFile(settingsFile(folder_)));
  EXPECT_EQ(options["value"], "48879");
  EXPECT_EQ(options["config"], "10");
  EXPECT_EQ(options["x"], std::to_string(static_cast<uint32_t>(window.left)));
  EXPECT_EQ(options["y"], std::to_string(static_cast<uint32_t>(window.top)));
}

INSTANTIATE_TEST_SUITE_P(Ends, CompanionEndTest, testing::Values(CompanionEnd::CloseButton, CompanionEnd::EscapeKey),
                         [](const testing::TestParamInfo<CompanionEnd>& end) {
                           return std::string(end.param == CompanionEnd::CloseButton ? "CloseButton" : "EscapeKey");
                         });

// A host window without the protocol's controls: every check box reads as unchecked, so the three
// options are off, whatever the settings file held, and saved off; a Get reads the empty text,
// so the value becomes 0; a Set writes nowhere. Numvue keeps running and ends as usual.
TEST(CompanionWithoutControls, ReadsUncheckedAndEmptyAndSavesThat) {
  TestHost host(TestHost::Controls::None);
  const std::string folder = freshFolder();
  writeFile(settingsFile(folder), optionsFile({{"config", "14"}}));
  NumvueProcess numvue;
  ASSERT_TRUE(numvue.start(folder, host.handleArgument() + " 4660"));
  HWND dialog = numvue.waitForDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(isChecked(dialog, IDC_SIGNED));
  EXPECT_FALSE(isChecked(dialog, IDC_ALWAYS_ON_TOP));
  EXPECT_FALSE(isChecked(dialog, IDC_SPLIT_BINARY));
  sendAndPump(GetDlgItem(dialog, IDC_SET_OPERAND1), BM_CLICK);
  EXPECT_EQ(bitGridValue(dialog), 0x1234u) << "a Set leaves the value alone";
  sendAndPump(GetDlgItem(dialog, IDC_GET_OPERAND2), BM_CLICK);
  EXPECT_EQ(bitGridValue(dialog), 0u);
  EXPECT_EQ(controlText(dialog, IDC_HEX_EDIT), "0");
  EXPECT_EQ(numvue.close(), 0u);
  auto options = optionMap(readFile(settingsFile(folder)));
  EXPECT_EQ(options["config"], "0") << "the options read as unchecked are saved so";
  EXPECT_EQ(options["value"], "0");
}

// The watchdog ends the real program, a companion whose host window is gone: settings saved, exit
// code 0, soon. Its 10 ms and its first tick after the host's end are checked exactly in process
// (tests/win32/dialog_timers_test.cpp, host_watchdog_test.cpp). From outside, what follows that
// tick (the settings written, the dialog ended, the process ended under Wine) is what takes the
// time, and on a busy machine it takes long: on two cores at load 9, 150 to 1060 ms to the hidden
// dialog and 250 to 1490 ms to the ended process over 20 runs; at load 14, up to 2.9 s and 3.9 s
// over 30 runs. The bound on the end stays above the slowest of those; the figure line says what
// this run took.
// More runs and their medians: tests/timing/companion_timing_test.cpp.
TEST(CompanionLifetime, EndsByItselfSoonAfterTheHostWindowIsGone) {
  constexpr double PROCESS_ENDED_WITHIN_MS = 5000;
  TestHost host;
  host.setChecked(TestHost::SPLIT_BINARY, true);
  const std::string folder = freshFolder();
  NumvueProcess numvue;
  ASSERT_TRUE(numvue.start(folder, host.handleArgument() + " 4660"));
  HWND dialog = numvue.waitForDialog();
  ASSERT_NE(dialog, nullptr);
  host.destroy();
  const double destroyed = nowMicroseconds();
  // The dialog hides once the settings are written and the dialog has ended.
  ASSERT_TRUE(pumpUntil([dialog] { return !IsWindowVisible(dialog); }, 10000)) << "still shown 10 s after the host went";
  const double hiddenMs = (nowMicroseconds() - destroyed) / 1000;
  ASSERT_EQ(numvue.waitForExit(10000), 0u) << "still running 10 s after the host window went away";
  const double endedMs = (nowMicroseconds() - destroyed) / 1000;
  std::printf("[ figure ] host gone -> companion saved and hidden after %.0f ms, process ended after %.0f ms\n", hiddenMs,
              endedMs);
  EXPECT_LT(endedMs, PROCESS_ENDED_WITHIN_MS);
  auto options = optionMap(readFile(settingsFile(folder)));
  EXPECT_EQ(options["value"], "4660") << "the settings are saved on the watchdog's way out too";
  EXPECT_EQ(options["config"], "4");
}
}  // namespace
