#include "tests/process/numvue_process.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include "res/resource_ids.h"
#include "tests/helpers/under_emulation.h"
#include "tests/process/utf8_path.h"

namespace {
constexpr char DIALOG_CLASS[] = "#32770";
constexpr size_t MAX_COMMAND_LINE = 32767;  // characters CreateProcess takes, the terminator left out

std::string windowsPath(std::string path) {
  if (!path.empty() && path[0] == '/') {
    // Wine shows the Unix root as drive Z:.
    for (char& c : path)
      if (c == '/') c = '\\';
    return "Z:" + path;
  }
  char full[MAX_PATH];
  DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
  return length > 0 && length < sizeof full ? std::string(full) : path;
}

void removeFolder(const std::string& folder) {
  const std::wstring wideFolder = widePath(folder);
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((wideFolder + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileW((wideFolder + L"\\" + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  RemoveDirectoryW(wideFolder.c_str());
}

// The folders made by freshFolder, removed when the test program ends (every numvue.exe started in
// them has ended or been terminated by then).
struct FolderList {
  std::vector<std::string> folders;
  ~FolderList() {
    for (const std::string& folder : folders) removeFolder(folder);
  }
};
FolderList& madeFolders() {
  static FolderList list;
  return list;
}

struct ProcessWindowSearch {
  DWORD processId;
  const char* caption;
  bool visibleOnly;
  bool mainDialogOnly;
  HWND except;  // passed over: a window already found
  HWND found;
};

BOOL CALLBACK matchProcessWindow(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<ProcessWindowSearch*>(parameter);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId || window == search->except) return TRUE;
  if (search->visibleOnly && !IsWindowVisible(window)) return TRUE;
  // The caption as the system keeps it, read without a message: a window whose thread has stopped
  // (a crash on the dialog's thread) must not hold up the search.
  char caption[256] = "";
  if (search->caption != nullptr && (GetWindowTextA(window, caption, sizeof caption), std::string(caption) != search->caption))
    return TRUE;
  if (search->mainDialogOnly) {
    char className[16] = "";
    GetClassNameA(window, className, sizeof className);
    if (std::string(className) != DIALOG_CLASS || GetDlgItem(window, IDC_HEX_EDIT) == nullptr) return TRUE;
  }
  search->found = window;
  return FALSE;
}

HWND searchProcessWindows(ProcessWindowSearch search) {
  EnumWindows(matchProcessWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}
}  // namespace

std::string numvueExePath() {
  static const std::string path = [] {
    if (const char* fromEnvironment = std::getenv("NUMVUE_EXE"); fromEnvironment && *fromEnvironment)
      return windowsPath(fromEnvironment);
    const std::vector<std::string> arguments = testing::internal::GetArgvs();
    for (size_t i = 1; i < arguments.size(); ++i)
      if (arguments[i].rfind("--", 0) != 0) return windowsPath(arguments[i]);
    return std::string();
  }();
  return path;
}

std::string freshFolder(const std::string& nameEnd) {
  static unsigned counter = 0;
  // By its UTF-16 name: a user name that the ANSI code page cannot spell is in the temporary folder's
  // path, and the programs under test then run from there.
  std::string base = tempFolder() + "numvue-test-" + std::to_string(GetCurrentProcessId()) + "-";
  std::string folder;
  do {
    folder = base + std::to_string(++counter) + (nameEnd.empty() ? "" : "-" + nameEnd);
  } while (!CreateDirectoryW(widePath(folder).c_str(), nullptr) && GetLastError() == ERROR_ALREADY_EXISTS);
  madeFolders().folders.push_back(folder);
  const std::string exe = numvueExePath();
  EXPECT_TRUE(CopyFileW(widePath(exe).c_str(), widePath(inFolder(folder, "numvue.exe")).c_str(), FALSE))
      << "cannot copy numvue.exe from '" << exe << "': pass its path as the first argument or in NUMVUE_EXE";
  return folder;
}

std::string inFolder(const std::string& folder, const char* name) { return folder + "\\" + name; }
std::string settingsFile(const std::string& folder) { return inFolder(folder, "numvue.ini"); }

void writeFile(const std::string& path, const std::string& bytes) {
  HANDLE file = CreateFileW(widePath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << "cannot write " << path;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  ASSERT_EQ(written, bytes.size());
}

bool fileExists(const std::string& path) { return GetFileAttributesW(widePath(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

void pumpMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void pumpFor(DWORD milliseconds) { pumpUntil([] { return false; }, milliseconds); }

HWND findProcessWindow(DWORD processId, const char* caption, bool visibleOnly, HWND except) {
  return searchProcessWindows({processId, caption, visibleOnly, false, except, nullptr});
}

LRESULT sendAndPump(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD timeoutMs) {
  // A thread waiting in SendMessageTimeout (without SMTO_BLOCK) still handles the messages sent to
  // its own windows, which is what a companion's Get and Set need from the host in this process.
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, timeoutMs, &result)) {
    ADD_FAILURE() << "message " << message << " to window " << window << " got no answer within " << timeoutMs
                  << " ms (error " << GetLastError() << ")";
    return 0;
  }
  return static_cast<LRESULT>(result);
}

std::string windowText(HWND window) {
  char text[1024] = "";
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 10000, &length))
    return std::string();
  return std::string(text);
}

std::string controlText(HWND dialog, int id) { return windowText(GetDlgItem(dialog, id)); }

bool isChecked(HWND dialog, int id) {
  return sendAndPump(GetDlgItem(dialog, id), BM_GETCHECK) == BST_CHECKED;
}

uint32_t bitGridValue(HWND dialog) {
  uint32_t value = 0;
  for (int bit = 0; bit < 32; ++bit)
    if (isChecked(dialog, IDC_BIT0 + bit)) value |= 1u << bit;
  return value;
}

bool isTopmost(HWND window) { return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

RECT windowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

NumvueProcess::~NumvueProcess() {
  if (suspendedThread_ != nullptr) CloseHandle(suspendedThread_);
  if (process_ == nullptr) return;
  if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_, 1);
    WaitForSingleObject(process_, 5000);
  }
  CloseHandle(process_);
}

std::string NumvueProcess::quotedExe(const std::string& folder) {
  std::string quoted(1, '"');
  quoted += inFolder(folder, "numvue.exe");
  quoted += '"';
  return quoted;
}

bool NumvueProcess::start(const std::string& folder, const std::string& arguments) {
  std::string commandLine = quotedExe(folder);
  if (!arguments.empty()) commandLine += " " + arguments;
  return startWithCommandLine(folder, commandLine);
}

bool NumvueProcess::startWithCommandLine(const std::string& folder, const std::string& commandLine) {
  return launch(folder, commandLine, 0);
}

bool NumvueProcess::startSuspended(const std::string& folder, const std::string& arguments) {
  std::string commandLine = quotedExe(folder);
  if (!arguments.empty()) commandLine += " " + arguments;
  return launch(folder, commandLine, CREATE_SUSPENDED);
}

bool NumvueProcess::resume() {
  if (suspendedThread_ == nullptr) return false;
  const bool resumed = ResumeThread(suspendedThread_) != static_cast<DWORD>(-1);
  CloseHandle(suspendedThread_);
  suspendedThread_ = nullptr;
  return resumed;
}

bool NumvueProcess::launch(const std::string& folder, const std::string& commandLine, DWORD creationFlags) {
  if (process_ != nullptr) return false;  // one run per object
  std::wstring writable = widePath(commandLine);
  const std::wstring exe = widePath(inFolder(folder, "numvue.exe"));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION created{};
  // Under the 32-bit Wine of the emulator, process creation on a loaded machine now and then fails
  // once and works when tried again. There, and only there, a refused start is tried twice more,
  // each further try said on a "[ RETRY    ]" line, which run_in_rounds.sh reports as a retry
  // of the test; a command line longer than the platform takes is refused for good. Elsewhere a
  // refused start is the test's failure.
  const int tries = runsUnderEmulation() && writable.size() <= MAX_COMMAND_LINE ? 3 : 1;
  for (int attempt = 1;; ++attempt) {
    if (CreateProcessW(exe.c_str(), writable.data(), nullptr, nullptr, FALSE, creationFlags, nullptr,
                       widePath(folder).c_str(), &startup, &created))
      break;
    const DWORD error = GetLastError();
    if (attempt == tries) {
      std::printf("[ numvue   ] CreateProcess refused numvue.exe (error %lu)\n", static_cast<unsigned long>(error));
      std::fflush(stdout);
      SetLastError(error);
      return false;
    }
    std::printf("[ RETRY    ] numvue.exe did not start (error %lu) and is started again, try %d of %d\n",
                static_cast<unsigned long>(error), attempt + 1, tries);
    std::fflush(stdout);
    Sleep(200);
  }
  if (creationFlags & CREATE_SUSPENDED) suspendedThread_ = created.hThread;
  else CloseHandle(created.hThread);
  process_ = created.hProcess;
  id_ = created.dwProcessId;
  threadId_ = created.dwThreadId;
  return true;
}

HWND NumvueProcess::waitForDialog(DWORD timeoutMs) {
  dialog_ = nullptr;
  if (process_ == nullptr) return nullptr;
  pumpUntil(
      [this] {
        dialog_ = searchProcessWindows({id_, nullptr, true, true, nullptr, nullptr});
        return dialog_ != nullptr || WaitForSingleObject(process_, 0) != WAIT_TIMEOUT;
      },
      timeoutMs);
  return dialog_;
}

DWORD NumvueProcess::waitForExit(DWORD timeoutMs) {
  if (process_ == nullptr) return STILL_ACTIVE;
  const DWORD start = GetTickCount();
  for (;;) {
    pumpMessages();
    const DWORD elapsed = GetTickCount() - start;
    if (elapsed >= timeoutMs) break;
    DWORD woke = MsgWaitForMultipleObjects(1, &process_, FALSE, timeoutMs - elapsed, QS_ALLINPUT);
    if (woke == WAIT_OBJECT_0) break;
  }
  DWORD exitCode = STILL_ACTIVE;
  GetExitCodeProcess(process_, &exitCode);
  return exitCode;
}

DWORD NumvueProcess::close(DWORD timeoutMs) {
  if (dialog_ != nullptr) PostMessageA(dialog_, WM_COMMAND, IDCANCEL, 0);
  return waitForExit(timeoutMs);
}
