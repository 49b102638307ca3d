// numvue.ini's keys as the dialog reads them at start, each with values in range and out of it:
// the radix, the memo, the three options with the z-order, the value. The file lies in a temporary
// folder, written with the system's own profile functions; the real program's start without a
// file, its writing at close and a restart are tests/process/settings_test.cpp.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>
#include "tests/helpers/topmost_at_creation.h"
#include "tests/win32/dialog_fixture.h"

namespace {
using Option = std::pair<const char*, const char*>;

bool isTopmost(HWND window) { return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

// The dialog started with a settings file that holds options() and nothing else.
class StoredSettingsTest : public DialogTest {
 protected:
  void SetUp() override {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    path_ = std::wstring(folder) + L"numvue-stored-settings-" + std::to_wstring(GetCurrentProcessId()) + L".ini";
    DeleteFileW(path_.c_str());
    for (const Option& option : options()) writeOption(option);
    DialogTest::SetUp();
  }
  void TearDown() override {
    DialogTest::TearDown();
    DeleteFileW(path_.c_str());
  }
  const wchar_t* settingsFile() const override { return path_.c_str(); }
  virtual std::vector<Option> options() const = 0;

 private:
  // The keys and values are ASCII; the path may not be.
  void writeOption(const Option& option) const {
    const std::wstring key(option.first, option.first + strlen(option.first));
    const std::wstring value(option.second, option.second + strlen(option.second));
    WritePrivateProfileStringW(L"options", key.c_str(), value.c_str(), path_.c_str());
  }

  std::wstring path_;
};

struct BaseCase {
  const char* stored;
  const char* radix;
  const char* rdxOfTen;  // the RDX field for the value 10, which shows the radix really in use
};

class StoredBaseTest : public StoredSettingsTest, public testing::WithParamInterface<BaseCase> {
  std::vector<Option> options() const override { return {{"base", GetParam().stored}, {"value", "10"}}; }
};

TEST_P(StoredBaseTest, OutOfRangeGivesThree) {
  EXPECT_EQ(text(IDC_RADIX_EDIT), GetParam().radix);
  EXPECT_EQ(text(IDC_RDX_EDIT), GetParam().rdxOfTen);
}

INSTANTIATE_TEST_SUITE_P(Bases, StoredBaseTest,
                         testing::Values(BaseCase{"0", "3", "101"}, BaseCase{"1", "3", "101"},
                                         BaseCase{"2", "3", "101"}, BaseCase{"10", "3", "101"},
                                         BaseCase{"-1", "3", "101"}, BaseCase{"4294967295", "3", "101"},
                                         BaseCase{"9", "9", "11"}, BaseCase{"4", "4", "22"}));

struct MemoCase {
  const char* stored;
  bool enabled;
  const char* caption;
};

class StoredMemoTest : public StoredSettingsTest, public testing::WithParamInterface<MemoCase> {
  std::vector<Option> options() const override { return {{"memo", GetParam().stored}}; }
};

TEST_P(StoredMemoTest, ShowsEightUpperCaseHexDigits) {
  EXPECT_EQ(IsWindowEnabled(item(IDC_MEMO_RECALL)) != FALSE, GetParam().enabled);
  EXPECT_EQ(text(IDC_MEMO_RECALL), GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(Memos, StoredMemoTest,
                         testing::Values(MemoCase{"305419896", true, "12345678"}, MemoCase{"255", true, "000000FF"},
                                         MemoCase{"4294967295", true, "FFFFFFFF"}, MemoCase{"0", false, ""}));

struct ConfigCase {
  const char* stored;
  bool signedInteger, splitBinary, alwaysOnTop;
};

// Created topmost, as the template makes the dialog on Windows (tests/helpers/topmost_at_creation.h),
// so that the z-order the start-up settles can be seen under Wine too.
class StoredConfigTest : public StoredSettingsTest, public testing::WithParamInterface<ConfigCase> {
  void SetUp() override {
    TopmostAtCreationHooks hooks;
    ASSERT_TRUE(hooks.installed());
    StoredSettingsTest::SetUp();
  }
  std::vector<Option> options() const override { return {{"config", GetParam().stored}}; }
};

TEST_P(StoredConfigTest, SetsTheBoxesAndTheZOrder) {
  const ConfigCase& config = GetParam();
  ASSERT_EQ(hookRecord(dialog(), TOPMOST_AT_INITIALISATION_PROP), PROP_TOPMOST);
  EXPECT_EQ(checked(IDC_SIGNED), config.signedInteger);
  EXPECT_EQ(checked(IDC_SPLIT_BINARY), config.splitBinary);
  EXPECT_EQ(checked(IDC_ALWAYS_ON_TOP), config.alwaysOnTop);
  EXPECT_EQ(isTopmost(dialog()), config.alwaysOnTop);
}

// Only the bit values 2, 4 and 8 mean anything; 1 and the higher bits are ignored.
INSTANTIATE_TEST_SUITE_P(Configs, StoredConfigTest,
                         testing::Values(ConfigCase{"14", true, true, true}, ConfigCase{"1", false, false, false},
                                         ConfigCase{"8", false, false, true}, ConfigCase{"2", true, false, false},
                                         ConfigCase{"4294967281", false, false, false},
                                         ConfigCase{"4294967295", true, true, true}));

// Stored coordinates that are not plain numbers: the program reads each with its decimal reader,
// which stops at the first character that is no digit (a leading minus aside) and wraps modulo 2^32,
// and then keeps the window inside the work area, also when the number is so large that the
// window's far edge lies beyond the largest coordinate. A text that is there, number or not, is no
// first run: the window is not centred.
struct PositionCase {
  const char* name;
  const char* x;
  const char* y;
  int readX, readY;  // what the decimal reader makes of the texts
};

void PrintTo(const PositionCase& position, std::ostream* out) { *out << position.name; }

class StoredPositionTest : public StoredSettingsTest, public testing::WithParamInterface<PositionCase> {
  std::vector<Option> options() const override { return {{"x", GetParam().x}, {"y", GetParam().y}}; }
};

// Where the clamp puts an edge read as `read`: at least the work area's near edge, and no further
// than leaves the window's far edge on the work area's far edge (reckoned without overflow).
LONG clamped(int read, LONG nearEdge, LONG farEdge, LONG size) {
  const int64_t edge = std::max<int64_t>(read, nearEdge);
  return static_cast<LONG>(edge + size > farEdge ? farEdge - size : edge);
}

TEST_P(StoredPositionTest, IsReadUpToItsFirstNonDigitAndKeptInTheWorkArea) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  ASSERT_TRUE(GetMonitorInfoA(MonitorFromWindow(dialog(), MONITOR_DEFAULTTONEAREST), &monitor));
  const RECT& work = monitor.rcWork;
  RECT window{};
  GetWindowRect(dialog(), &window);
  EXPECT_EQ(window.left, clamped(GetParam().readX, work.left, work.right, window.right - window.left));
  EXPECT_EQ(window.top, clamped(GetParam().readY, work.top, work.bottom, window.bottom - window.top));
}

INSTANTIATE_TEST_SUITE_P(
    NotPlainNumbers, StoredPositionTest,
    testing::Values(PositionCase{"Words", "abc", "left", 0, 0}, PositionCase{"TrailingLetters", "12ab", "40px", 12, 40},
                    PositionCase{"HexadecimalPrefix", "0x50", "0x60", 0, 0}, PositionCase{"PlusSign", "+5", "+7", 0, 0},
                    PositionCase{"Fractions", "70.9", "1e2", 70, 1}, PositionCase{"MinusZero", "-0", "30", 0, 30},
                    PositionCase{"OnlyOneANumber", "40", "none", 40, 0},
                    PositionCase{"BeyondThirtyTwoBits", "4294967336", "4294967396", 40, 100},
                    PositionCase{"LoneMinus", "-", "-x", 0, 0},
                    PositionCase{"LargestPositive", "2147483647", "2147483647", 2147483647, 2147483647},
                    PositionCase{"NearTheLargest", "2147483600", "2147483500", 2147483600, 2147483500}),
    [](const testing::TestParamInfo<PositionCase>& position) { return std::string(position.param.name); });

class StoredValueTest : public StoredSettingsTest {
  std::vector<Option> options() const override { return {{"value", "4294967295"}}; }
};

TEST_F(StoredValueTest, AValueWithAllBitsSetComesBackWhole) {
  EXPECT_EQ(text(IDC_HEX_EDIT), "FFFFFFFF");
  EXPECT_EQ(bits(), 0xFFFFFFFFu);
}
}  // namespace
