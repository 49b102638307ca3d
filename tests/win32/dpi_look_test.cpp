// The dialog is drawn for the DPI the program sees: the DPI of its window's monitor where the
// system tells it (GetDpiForWindow), else the screen's logical pixels per inch, and never the DPI
// that the user applied in the registry (AppliedDPI). Windows 8.1 and later draw a program that
// declares no DPI awareness at 96 DPI and stretch the picture at 150 % and 200 %; a font scaled by
// AppliedDPI would be enlarged twice there.
//
// Wine has a DPI of its own, LogPixels under HKEY_CURRENT_USER "Control Panel\Desktop" (winecfg's
// Graphics tab), and a process reads it once, as it starts. So each case writes LogPixels and
// AppliedDPI into this Wine prefix's registry, runs this program again as a child that creates the
// real dialog and checks its look at that DPI (dpi_look_checks.cpp), and puts both values back.
#include "tests/win32/dpi_look_checks.h"
#include <cstdio>
#include <string>
#include "tests/helpers/under_emulation.h"
#include "tests/win32/dialog_fixture.h"

namespace {
constexpr char DESKTOP_KEY[] = "Control Panel\\Desktop";
constexpr char METRICS_KEY[] = "Control Panel\\Desktop\\WindowMetrics";
constexpr DWORD ABSENT = 0;
constexpr DWORD CHILD_LIMIT_MS = 120000;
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

struct ChildRun {
  bool started = false;
  bool timedOut = false;
  DWORD exitCode = 0;
  std::string output;
  // Whether the child ran its checks to their end, passed or failed: GoogleTest's closing lines.
  bool ended() const {
    return output.find("[  PASSED  ]") != std::string::npos || output.find("[  FAILED  ]") != std::string::npos;
  }
};

// Runs this program as a child that checks the look at `dpi`, and collects what it prints.
ChildRun runLookChecks(DWORD dpi) {
  ChildRun run;
  wchar_t self[MAX_PATH];
  if (GetModuleFileNameW(nullptr, self, MAX_PATH) == 0) return run;
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE reading, writing;
  if (!CreatePipe(&reading, &writing, &inherited, 0)) return run;
  SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);
  const std::string arguments = std::string(" ") + LOOK_AT_DPI_ARGUMENT + " " + std::to_string(dpi);
  std::wstring commandLine = L"\"" + std::wstring(self) + L"\"" + std::wstring(arguments.begin(), arguments.end());
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writing;
  startup.hStdError = writing;
  PROCESS_INFORMATION child{};
  run.started = CreateProcessW(self, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                               &child) != FALSE;
  CloseHandle(writing);
  if (!run.started) {
    CloseHandle(reading);
    return run;
  }
  // What the child prints is read while it runs, and the wait has a limit: under the 32-bit
  // emulator a child that Wine brings down has been seen to leave the pipe open, so that reading
  // to its end would wait for ever.
  const DWORD start = GetTickCount();
  for (bool over = false;;) {
    DWORD available = 0, got = 0;
    char chunk[4096];
    while (PeekNamedPipe(reading, nullptr, 0, nullptr, &available, nullptr) && available > 0 &&
           ReadFile(reading, chunk, available < sizeof chunk ? available : sizeof chunk, &got, nullptr) && got > 0)
      run.output.append(chunk, got);
    if (over) break;
    over = WaitForSingleObject(child.hProcess, 20) == WAIT_OBJECT_0;  // then one more read of what is left
    if (!over && GetTickCount() - start > CHILD_LIMIT_MS) {
      TerminateProcess(child.hProcess, 1);
      run.timedOut = over = true;
    }
  }
  CloseHandle(reading);
  GetExitCodeProcess(child.hProcess, &run.exitCode);
  CloseHandle(child.hProcess);
  CloseHandle(child.hThread);
  return run;
}

struct DpiCase {
  const char* name;
  DWORD logPixels;   // the DPI that Wine gives its programs
  DWORD appliedDpi;  // the registry's AppliedDPI, ABSENT for none
};

void PrintTo(const DpiCase& c, std::ostream* out) { *out << c.name; }

class DpiLookTest : public testing::TestWithParam<DpiCase> {};

TEST_P(DpiLookTest, TheDialogIsDrawnForTheDpiTheProgramSees) {
  const DpiCase& c = GetParam();
  ChildRun run;
  {
    SavedValue logPixels(DESKTOP_KEY, "LogPixels"), appliedDpi(METRICS_KEY, "AppliedDPI");
    ASSERT_TRUE(logPixels.set(c.logPixels));
    ASSERT_TRUE(appliedDpi.set(c.appliedDpi));
    run = runLookChecks(c.logPixels);
    // Under the 32-bit emulator, where Wine itself now and then brings a process down, a child that
    // fell before its checks ended runs once more; one whose checks failed never does.
    if (run.started && !run.ended() && runsUnderEmulation()) {
      const std::string why = run.timedOut ? "out of time" : "exit code " + std::to_string(run.exitCode);
      std::printf("[ RETRY    ] the child at %lu DPI ended before its checks did (%s) and was run again\n",
                  c.logPixels, why.c_str());
      run = runLookChecks(c.logPixels);
    }
  }
  ASSERT_TRUE(run.started) << "the child did not start";
  EXPECT_FALSE(run.timedOut) << "the child did not end within " << CHILD_LIMIT_MS / 1000 << " s";
  // The child's figures (the font, icon and window sizes it saw) are shown with the parent's output.
  for (size_t at = run.output.find("[ figure ]"); at != std::string::npos; at = run.output.find("[ figure ]", at + 1)) {
    const size_t end = run.output.find_first_of("\r\n", at);
    std::printf("%s\n", run.output.substr(at, end == std::string::npos ? std::string::npos : end - at).c_str());
  }
  EXPECT_NE(run.output.find("[  PASSED  ]"), std::string::npos) << run.output;
  EXPECT_EQ(run.exitCode, 0u) << run.output;
}

// From 75 % to 300 %, the scales Windows offers. With AppliedDPI 192 and 96 seen, as Windows shows
// a program that it stretches at 200 %, the old reading of the registry gave a font of 32 x 10.
INSTANTIATE_TEST_SUITE_P(Dpis, DpiLookTest,
                         testing::Values(DpiCase{"Seen72", 72, ABSENT}, DpiCase{"Seen96", 96, ABSENT},
                                         DpiCase{"Seen120", 120, ABSENT}, DpiCase{"Seen144", 144, ABSENT},
                                         DpiCase{"Seen168", 168, ABSENT}, DpiCase{"Seen192", 192, ABSENT},
                                         DpiCase{"Seen240", 240, ABSENT}, DpiCase{"Seen288", 288, ABSENT},
                                         DpiCase{"Seen96Applied192", 96, 192}),
                         [](const testing::TestParamInfo<DpiCase>& c) { return std::string(c.param.name); });
}  // namespace
