// The crash path of the real numvue.exe, checked by a plain program: each fault is raised inside a
// running numvue.exe from here (the same fault programs as the crash tests), and the "Critical
// error" box, the log beside the program and the exit code must all tell that fault, with the
// register values the fault program loaded.
//
// The process tests check the same and more, but they leave the crash runs out under qemu's
// user-mode emulation of 32-bit Wine, where Wine cannot handle the page faults it relies on itself
// (fault_probe guard-page and write-watch): they reach the program as ILLEGAL INSTRUCTION
// exceptions, on any thread, and the crash reporter reports them as the crashes they then are.
// This program shows, fault by fault, how much of the crash path still comes through there
// (scripts/emulator-faults runs it; ./test runs it through run_crash_path_check.sh, which leaves out
// under the emulator the faults that do not come through there). Faults are expected as the
// platform delivers them.
//
// Usage: crash_path_check NUMVUE.EXE [FAULT...]. The faults named (as the lines below name them)
// are left out. Prints one line per fault, "ok   <fault>", "FAIL <fault>: <why>" or
// "skip <fault>"; exit status 0 when none failed.
#include <windows.h>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#include "tests/process/crash_faults.h"
#include "tests/process/crash_record_lines.h"
#include "tests/process/platform_faults.h"
#include "tests/process/whole_file.h"

namespace {
constexpr char CAPTION[] = "Critical error";
constexpr DWORD WAIT_MS = 30000;
constexpr int BOX_TEXT_ID = 0xFFFF;
constexpr int RECORD_BUFFER_SIZE = 1280;  // far more than a record's 304 characters  // a message box's text static, in Windows and Wine alike

struct WindowSearch {
  DWORD processId;
  const char* caption;  // null: the dialog, a visible window of the dialog class
  HWND found;
};

BOOL CALLBACK matchWindow(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<WindowSearch*>(parameter);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
  char text[64] = "";
  if (search->caption) {
    GetWindowTextA(window, text, sizeof text);
    if (std::string(text) != search->caption) return TRUE;
  } else {
    GetClassNameA(window, text, sizeof text);
    if (std::string(text) != "#32770") return TRUE;
  }
  search->found = window;
  return FALSE;
}

// A visible top-level window of the process, or null once the process has ended or time is up.
HWND waitForWindow(HANDLE process, const char* caption) {
  for (const DWORD start = GetTickCount(); GetTickCount() - start < WAIT_MS; Sleep(50)) {
    WindowSearch search{GetProcessId(process), caption, nullptr};
    EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&search));
    if (search.found) return search.found;
    if (WaitForSingleObject(process, 0) == WAIT_OBJECT_0) return nullptr;
  }
  return nullptr;
}

bool send(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR* result) {
  return SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, 10000, result) != 0;
}

// One run of numvue.exe in a folder of its own, made to fault. Returns "" or what went wrong.
std::string check(const std::string& exe, const FaultCase& tableCase, unsigned run) {
  long addressDistance = 0;
  const FaultCase fault = asDeliveredHere(tableCase, &addressDistance);
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  const std::string folder = std::string(temp) + "numvue-crash-path-" + std::to_string(GetCurrentProcessId()) + "-" +
                             std::to_string(run);
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string copy = folder + "\\numvue.exe", log = copy + "_errors.log";
  DeleteFileA(log.c_str());
  if (!CopyFileA(exe.c_str(), copy.c_str(), FALSE)) return "cannot copy " + exe;

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION numvue{};
  std::string commandLine = "\"" + copy + "\"";
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                      &numvue))
    return "cannot start numvue.exe";
  CloseHandle(numvue.hThread);
  std::string failure;
  if (!waitForWindow(numvue.hProcess, nullptr)) failure = "no dialog";
  InjectedFault injected(numvue.hProcess, fault);
  if (failure.empty() && !injected.started()) failure = injected.failure();
  HWND box = failure.empty() ? waitForWindow(numvue.hProcess, CAPTION) : nullptr;
  if (failure.empty() && !box) failure = "no \"Critical error\" box";
  if (box) {
    char text[RECORD_BUFFER_SIZE] = "";
    DWORD_PTR length = 0, icon = 0;
    if (!send(GetDlgItem(box, BOX_TEXT_ID), WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), &length))
      failure = "the box's text static does not answer";
    ExpectedRecord expected = injected.expectedRecord();
    if (expected.address) *expected.address += static_cast<uint32_t>(addressDistance);
    const std::string mismatches = recordMismatches(text, expected);
    if (failure.empty() && !mismatches.empty()) failure = "the box shows\n" + std::string(text) + mismatches;
    for (HWND child = GetWindow(box, GW_CHILD); child && failure.empty(); child = GetWindow(child, GW_HWNDNEXT))
      if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON && (!send(child, STM_GETICON, 0, 0, &icon) || !icon))
        failure = "the box's icon static shows no icon";
    if (failure.empty() && readFile(log) != text) failure = "the log differs from the box:\n" + readFile(log);
    PostMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
  }
  DWORD exitCode = STILL_ACTIVE;
  if (WaitForSingleObject(numvue.hProcess, WAIT_MS) == WAIT_OBJECT_0) GetExitCodeProcess(numvue.hProcess, &exitCode);
  else TerminateProcess(numvue.hProcess, 1);
  CloseHandle(numvue.hProcess);
  if (failure.empty() && exitCode != fault.code) {
    char text[96];
    std::snprintf(text, sizeof text, "exit code %08lX instead of %08lX", static_cast<unsigned long>(exitCode),
                  static_cast<unsigned long>(fault.code));
    failure = text;
  }
  return failure;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: crash_path_check NUMVUE.EXE [FAULT...]\n");
    return 2;
  }
  char exe[MAX_PATH];
  if (!GetFullPathNameA(argv[1], sizeof exe, exe, nullptr)) return 2;
  const std::vector<std::string> leftOut(argv + 2, argv + argc);
  unsigned run = 0, failed = 0, skipped = 0;
  for (const FaultCase& fault : instructionFaults()) {
    if (std::find(leftOut.begin(), leftOut.end(), fault.what) != leftOut.end()) {
      std::printf("skip %s\n", fault.what.c_str());
      ++skipped;
      continue;
    }
    const std::string failure = check(exe, fault, ++run);
    std::printf("%s %s%s%s\n", failure.empty() ? "ok  " : "FAIL", fault.what.c_str(), failure.empty() ? "" : ": ",
                failure.c_str());
    std::fflush(stdout);
    failed += !failure.empty();
  }
  std::printf("%u of %u faults reported as they were raised, %u left out\n", run - failed, run, skipped);
  return failed == 0 ? 0 : 1;
}
