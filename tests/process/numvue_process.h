#pragma once
// How to build and run these tests: tests/README.md.
// Runs the real numvue.exe as a separate process, each test in a folder of its own, and looks at it
// from outside. The test thread keeps pumping its own messages while it waits, because a companion
// instance sends synchronous messages to the stand-in host window that lives in the test process.
#include <windows.h>
#include <cstdint>
#include <string>
#include "tests/process/whole_file.h"

// The numvue.exe under test, as a Windows path. From the environment variable NUMVUE_EXE, else from
// the test program's first argument that is not a GoogleTest option. A Unix path (/work/...) is
// made into the Z: path under which Wine shows the Unix root.
std::string numvueExePath();

// A new empty folder under the temporary directory holding a copy of numvue.exe, so that each test
// has its own numvue.ini and error log; its name ends in nameEnd if one is given. No trailing
// backslash. Removed with its contents when the test program ends. Paths here are UTF-8 (utf8_path.h).
std::string freshFolder(const std::string& nameEnd = "");
// A file in such a folder: inFolder(folder, "numvue.ini").
std::string inFolder(const std::string& folder, const char* name);
std::string settingsFile(const std::string& folder);  // folder\numvue.ini

void writeFile(const std::string& path, const std::string& bytes);
bool fileExists(const std::string& path);

// Handles every message waiting for this thread, sent messages included.
void pumpMessages();
// Pumps for the given time.
void pumpFor(DWORD milliseconds);
// Pumps until done() holds or the time is up; returns done()'s last answer.
template <typename Condition>
bool pumpUntil(Condition done, DWORD timeoutMs = 10000) {
  const DWORD start = GetTickCount();
  for (;;) {
    pumpMessages();
    if (done()) return true;
    if (GetTickCount() - start >= timeoutMs) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
  }
}

// A top-level window of the process: with exactly this caption (any caption if null), visible
// unless visibleOnly is false, other than except. Null if there is none.
HWND findProcessWindow(DWORD processId, const char* caption, bool visibleOnly = true, HWND except = nullptr);

// Messages to another process's windows. The send runs with a time-out, and while it waits this
// thread still answers the messages that the other side sends back (a companion's Get and Set).
LRESULT sendAndPump(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0, DWORD timeoutMs = 10000);
std::string windowText(HWND window);  // WM_GETTEXT, also across processes
std::string controlText(HWND dialog, int id);
bool isChecked(HWND dialog, int id);  // BM_GETCHECK == BST_CHECKED
bool isTopmost(HWND window);          // WS_EX_TOPMOST
uint32_t bitGridValue(HWND dialog);   // the value as the dialog's 32 bit boxes hold it
RECT windowRect(HWND window);

// One run of numvue.exe.
class NumvueProcess {
 public:
  NumvueProcess() = default;
  NumvueProcess(const NumvueProcess&) = delete;
  NumvueProcess& operator=(const NumvueProcess&) = delete;
  ~NumvueProcess();  // terminates the process if it still runs

  // Starts folder\numvue.exe with the command line "<quoted exe path> <arguments>" (no blank and
  // nothing after the path when arguments is empty).
  bool start(const std::string& folder, const std::string& arguments = "");
  // Starts it with exactly this command line; the program is still folder\numvue.exe.
  bool startWithCommandLine(const std::string& folder, const std::string& commandLine);
  // As start, but numvue.exe's thread is held before it runs anything until resume(), so that a
  // test can hook that thread first (threadId()).
  bool startSuspended(const std::string& folder, const std::string& arguments = "");
  DWORD threadId() const { return threadId_; }
  bool resume();
  // The quoted path that start() puts first on the command line.
  static std::string quotedExe(const std::string& folder);

  // The visible main dialog of this process (the one with the HEX edit), or null on time-out or
  // when the process ends first.
  HWND waitForDialog(DWORD timeoutMs = 10000);
  // The exit code, or STILL_ACTIVE on time-out.
  DWORD waitForExit(DWORD timeoutMs = 10000);
  // Asks the dialog to close the way the Close button does (WM_COMMAND IDCANCEL) and waits.
  DWORD close(DWORD timeoutMs = 10000);

  HANDLE process() const { return process_; }
  DWORD id() const { return id_; }
  HWND dialog() const { return dialog_; }  // as found by the last waitForDialog

 private:
  bool launch(const std::string& folder, const std::string& commandLine, DWORD creationFlags);

  HANDLE process_ = nullptr;
  HANDLE suspendedThread_ = nullptr;
  DWORD id_ = 0, threadId_ = 0;
  HWND dialog_ = nullptr;
};
