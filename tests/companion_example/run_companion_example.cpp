// Runs the example host of docs/companion.txt (built from the text itself) as the host of the real
// numvue.exe, and checks what the text promises of it: Numvue starts as its companion with the
// value 255 and the host's options, the protocol works both ways, and closing the host window
// closes Numvue, which ends with exit code 0, as the host prints.
//   run_companion_example HOST_EXE NUMVUE_EXE
// The numvue.exe runs from a folder of its own in the temporary folder, so that its numvue.ini
// starts empty and is left nowhere else. Prints every check and the host's output; exit status 0
// when all of them held.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// Numvue's controls, by the numbers its dialog template gives them.
constexpr int HEX_EDIT = 106, ALWAYS_ON_TOP = 121, SIGNED = 122, SPLIT_BINARY = 123;
constexpr int SET_OPERAND1 = 200, GET_RESULT = 205;
// The example host's: operand 1.
constexpr int HOST_OPERAND1 = 100;
constexpr char HOST_CAPTION[] = "Numvue host example";
constexpr DWORD WAIT_MS = 30000;  // generous: a busy machine, Wine, perhaps its emulator

int failures = 0;

void check(bool held, const std::string& what) {
  std::printf("%s: %s\n", held ? "ok" : "FAILED", what.c_str());
  if (!held) ++failures;
}

// A Unix path (/work/...) as Wine shows it to the program (Z:\work\...); a Windows path as it is.
std::string windowsPath(std::string path) {
  if (path.empty() || path[0] != '/') return path;
  for (char& c : path)
    if (c == '/') c = '\\';
  return "Z:" + path;
}

template <typename Found>
bool waitFor(Found found) {
  const DWORD start = GetTickCount();
  while (!found()) {
    if (GetTickCount() - start >= WAIT_MS) return false;
    Sleep(20);
  }
  return true;
}

struct NumvueSearch {
  DWORD exceptProcess;
  HWND found;
};

// A visible top-level dialog captioned "Numvue" that the driver's child, the host, is not.
BOOL CALLBACK findCompanion(HWND window, LPARAM lParam) {
  auto* search = reinterpret_cast<NumvueSearch*>(lParam);
  char caption[32] = "", className[16] = "";
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  GetWindowTextA(window, caption, sizeof caption);
  GetClassNameA(window, className, sizeof className);
  if (processId == search->exceptProcess || !IsWindowVisible(window) || lstrcmpA(caption, "Numvue") != 0 ||
      lstrcmpA(className, "#32770") != 0)
    return TRUE;
  search->found = window;
  return FALSE;
}

std::string textOf(HWND window) {
  char text[64] = "";
  DWORD_PTR length = 0;
  SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, WAIT_MS, &length);
  return text;
}

bool isChecked(HWND dialog, int id) {
  DWORD_PTR state = 0;
  SendMessageTimeoutA(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0, SMTO_NORMAL, WAIT_MS, &state);
  return state == BST_CHECKED;
}

void click(HWND dialog, int id) {
  DWORD_PTR result = 0;
  SendMessageTimeoutA(GetDlgItem(dialog, id), BM_CLICK, 0, 0, SMTO_NORMAL, WAIT_MS, &result);
}

// A folder of its own for numvue.exe, with a copy of it.
std::string copyIntoFreshFolder(const std::string& numvue) {
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  std::string folder = std::string(temp) + "numvue-companion-example-" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string copy = folder + "\\numvue.exe";
  return CopyFileA(numvue.c_str(), copy.c_str(), FALSE) ? copy : std::string();
}

void removeFolderOf(const std::string& numvue) {
  const std::string folder = numvue.substr(0, numvue.rfind('\\'));
  for (const char* name : {"\\numvue.exe", "\\numvue.ini", "\\numvue.exe_errors.log"}) DeleteFileA((folder + name).c_str());
  RemoveDirectoryA(folder.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::printf("usage: run_companion_example HOST_EXE NUMVUE_EXE\n");
    return 2;
  }
  const std::string numvue = copyIntoFreshFolder(windowsPath(argv[2]));
  if (numvue.empty()) {
    std::printf("FAILED: cannot copy %s (error %lu)\n", argv[2], GetLastError());
    return 1;
  }

  // The host's standard output, to read what it prints.
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE outputRead = nullptr, outputWrite = nullptr;
  CreatePipe(&outputRead, &outputWrite, &inherited, 0);
  SetHandleInformation(outputRead, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = startup.hStdError = outputWrite;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  std::string commandLine = "\"" + windowsPath(argv[1]) + "\" \"" + numvue + "\"";
  PROCESS_INFORMATION host{};
  if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &host)) {
    std::printf("FAILED: cannot start %s (error %lu)\n", commandLine.c_str(), GetLastError());
    removeFolderOf(numvue);
    return 1;
  }
  CloseHandle(outputWrite);

  HWND hostWindow = nullptr;
  NumvueSearch search{host.dwProcessId, nullptr};
  check(waitFor([&] { return (hostWindow = FindWindowA(nullptr, HOST_CAPTION)) != nullptr; }), "the host shows its window");
  check(waitFor([&] {
          EnumWindows(findCompanion, reinterpret_cast<LPARAM>(&search));
          return search.found != nullptr;
        }),
        "Numvue shows its window as the host's companion");
  HANDLE numvueProcess = nullptr;
  if (search.found != nullptr && hostWindow != nullptr) {
    HWND companion = search.found;
    DWORD numvueProcessId = 0;
    GetWindowThreadProcessId(companion, &numvueProcessId);
    numvueProcess = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, numvueProcessId);
    check(textOf(GetDlgItem(companion, HEX_EDIT)) == "FF", "it starts with the value 255 (HEX FF)");
    check(isChecked(companion, SPLIT_BINARY) && !isChecked(companion, SIGNED) && !isChecked(companion, ALWAYS_ON_TOP),
          "it takes over the host's options: Split Binary on, Signed Integer and Always On Top off");
    click(companion, GET_RESULT);
    check(textOf(GetDlgItem(companion, HEX_EDIT)) == "1A2B", "Get Result reads the host's result 1A2B");
    click(companion, SET_OPERAND1);
    check(textOf(GetDlgItem(hostWindow, HOST_OPERAND1)) == "1A2B", "Set Operand 1 writes 1A2B into the host's operand 1");
  }

  // Closing the host window closes the companion first, as the example promises.
  if (hostWindow != nullptr) PostMessageA(hostWindow, WM_CLOSE, 0, 0);
  DWORD hostExit = STILL_ACTIVE;
  if (WaitForSingleObject(host.hProcess, WAIT_MS) != WAIT_OBJECT_0) TerminateProcess(host.hProcess, 1);
  GetExitCodeProcess(host.hProcess, &hostExit);
  // A few lines: they fit the pipe, and the pipe's one writer has ended.
  std::string output;
  char buffer[512];
  DWORD read = 0;
  while (ReadFile(outputRead, buffer, sizeof buffer, &read, nullptr) && read > 0) output.append(buffer, read);
  CloseHandle(outputRead);
  check(hostExit == 0, "the host ends with exit code 0 (it ended with " + std::to_string(hostExit) + ")");
  if (numvueProcess != nullptr) {
    DWORD numvueExit = STILL_ACTIVE;
    if (WaitForSingleObject(numvueProcess, WAIT_MS) != WAIT_OBJECT_0) TerminateProcess(numvueProcess, 1);
    GetExitCodeProcess(numvueProcess, &numvueExit);
    check(numvueExit == 0, "Numvue ends with exit code 0 (it ended with " + std::to_string(numvueExit) + ")");
    CloseHandle(numvueProcess);
  }
  const std::string expected = "Numvue runs as the companion of this window\nNumvue ended with exit code 0\n";
  std::string printed;
  for (char c : output)
    if (c != '\r') printed += c;
  check(printed == expected, "the host prints what the example says");
  std::printf("-- the host printed:\n%s--\n", output.c_str());
  CloseHandle(host.hThread);
  CloseHandle(host.hProcess);
  removeFolderOf(numvue);
  std::printf("%d failed\n", failures);
  return failures == 0 ? 0 : 1;
}
