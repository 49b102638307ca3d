// The operation font is scaled by the DPI that the dialog is really laid out at: the screen's
// logical pixels per inch as the program sees them, not the DPI that the user applied in the
// registry (AppliedDPI). Windows 8.1 and later draw a program that declares no DPI awareness at 96
// DPI and stretch the picture at 150 % and 200 %; a font scaled by AppliedDPI would be enlarged
// twice there, and its captions clipped by the buttons.
//
// Wine has a DPI of its own, LogPixels under HKEY_CURRENT_USER "Control Panel\Desktop" (winecfg's
// Graphics tab), and a process reads it once, as it starts. So each case writes LogPixels and
// AppliedDPI into this Wine prefix's registry, runs this program again as a child that creates the
// real dialog and reports what it sees, and puts both values back.
#include "tests/win32/operation_font_report.h"
#include <cstdio>
#include <string>
#include <vector>
#include "tests/win32/dialog_fixture.h"

namespace {
constexpr char DESKTOP_KEY[] = "Control Panel\\Desktop";
constexpr char METRICS_KEY[] = "Control Panel\\Desktop\\WindowMetrics";
constexpr DWORD ABSENT = 0;

// A registry value of HKEY_CURRENT_USER as found, put back (or removed again) when the object ends.
class SavedValue {
 public:
  SavedValue(const char* key, const char* name) : key_(key), name_(name) {
    HKEY opened;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key_, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return;
    keyExisted_ = true;
    DWORD size = sizeof value_;
    valueExisted_ = RegQueryValueExA(opened, name_, nullptr, &type_, value_, &size) == ERROR_SUCCESS;
    size_ = size;
    RegCloseKey(opened);
  }
  ~SavedValue() {
    HKEY opened;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key_, 0, KEY_SET_VALUE, &opened) != ERROR_SUCCESS) return;
    if (valueExisted_) RegSetValueExA(opened, name_, 0, type_, value_, size_);
    else RegDeleteValueA(opened, name_);
    RegCloseKey(opened);
    if (!keyExisted_) RegDeleteKeyA(HKEY_CURRENT_USER, key_);
  }
  SavedValue(const SavedValue&) = delete;
  SavedValue& operator=(const SavedValue&) = delete;

  // Writes the value as a DWORD, or removes it for ABSENT.
  bool set(DWORD value) const {
    HKEY opened;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, key_, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr) != ERROR_SUCCESS)
      return false;
    LONG result = ERROR_SUCCESS;
    if (value != ABSENT) result = RegSetValueExA(opened, name_, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    else RegDeleteValueA(opened, name_);
    RegCloseKey(opened);
    return result == ERROR_SUCCESS;
  }

 private:
  const char* key_;
  const char* name_;
  bool keyExisted_ = false, valueExisted_ = false;
  DWORD type_ = 0, size_ = 0;
  BYTE value_[64] = {};
};

struct OperationFontSeen {
  int seenDpi = 0;
  LONG height = 0, width = 0;
};

// Runs this program as a child with OPERATION_FONT_REPORT_ARGUMENT and reads its one-line report.
bool runReportingChild(OperationFontSeen& seen) {
  wchar_t self[MAX_PATH];
  if (GetModuleFileNameW(nullptr, self, MAX_PATH) == 0) return false;
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE reading, writing;
  if (!CreatePipe(&reading, &writing, &inherited, 0)) return false;
  SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);
  const std::string argument = OPERATION_FONT_REPORT_ARGUMENT;
  std::wstring commandLine = L"\"" + std::wstring(self) + L"\" " + std::wstring(argument.begin(), argument.end());
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writing;
  startup.hStdError = writing;
  PROCESS_INFORMATION child{};
  const bool started = CreateProcessW(self, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                      &startup, &child) != FALSE;
  CloseHandle(writing);  // the child's copy is the only writer left: its end ends the reading
  std::string report;
  char chunk[256];
  DWORD got = 0;
  while (started && ReadFile(reading, chunk, sizeof chunk, &got, nullptr) && got != 0) report.append(chunk, got);
  CloseHandle(reading);
  if (!started) return false;
  WaitForSingleObject(child.hProcess, 30000);
  CloseHandle(child.hProcess);
  CloseHandle(child.hThread);
  return std::sscanf(report.c_str(), "%d %ld %ld", &seen.seenDpi, &seen.height, &seen.width) == 3;
}

struct DpiCase {
  const char* name;
  DWORD logPixels;   // the DPI that Wine gives its programs
  DWORD appliedDpi;  // the registry's AppliedDPI, ABSENT for none
  LONG height, width;  // of the operation font
};

void PrintTo(const DpiCase& c, std::ostream* out) { *out << c.name; }

class OperationFontDpiTest : public testing::TestWithParam<DpiCase> {};

TEST_P(OperationFontDpiTest, IsScaledByTheDpiTheProgramSees) {
  const DpiCase& c = GetParam();
  OperationFontSeen seen;
  {
    SavedValue logPixels(DESKTOP_KEY, "LogPixels"), appliedDpi(METRICS_KEY, "AppliedDPI");
    ASSERT_TRUE(logPixels.set(c.logPixels));
    ASSERT_TRUE(appliedDpi.set(c.appliedDpi));
    ASSERT_TRUE(runReportingChild(seen)) << "the child reported nothing";
  }
  ASSERT_EQ(seen.seenDpi, static_cast<int>(c.logPixels)) << "the child does not see the DPI it was given";
  EXPECT_EQ(seen.height, c.height);
  EXPECT_EQ(seen.width, c.width);
}

// Without AppliedDPI the old reading of the registry gave 96; with AppliedDPI 192 and 96 seen, as
// Windows shows a program that it stretches at 200 %, it gave 32 x 10.
INSTANTIATE_TEST_SUITE_P(Dpis, OperationFontDpiTest,
                         testing::Values(DpiCase{"Seen96", 96, ABSENT, 16, 5}, DpiCase{"Seen120", 120, ABSENT, 20, 6},
                                         DpiCase{"Seen144", 144, ABSENT, 24, 7}, DpiCase{"Seen192", 192, ABSENT, 32, 10},
                                         DpiCase{"Seen96Applied192", 96, 192, 16, 5}),
                         [](const testing::TestParamInfo<DpiCase>& c) { return std::string(c.param.name); });
}  // namespace
