// The smallest program that shows whether this platform lets one process change and run code in
// another, the way the crash tests drive numvue.exe. It starts a copy of itself that writes a tiny
// function (mov eax, 43; return) into a page of its own and then only sleeps, and it prints:
//   written from outside: 42        WriteProcessMemory changed the 43 to 42, the copy ran it
//   process after the thread: alive the copy outlived the thread that ran the function
// Windows prints 42 and alive. Under qemu's user-mode emulation of 32-bit Wine the write does not
// reach the memory that the emulated program runs: it prints 43.
#include <windows.h>
#include <cstdio>
#include <cstring>

namespace {
constexpr char SHARED_NAME[] = "numvue-remote-probe";
#ifdef _WIN64
const unsigned char FUNCTION[] = {0xB8, 43, 0, 0, 0, 0xC3};  // mov eax, 43; ret
#else
const unsigned char FUNCTION[] = {0xB8, 43, 0, 0, 0, 0xC2, 4, 0};  // mov eax, 43; ret 4
#endif
}  // namespace

int main(int argc, char** argv) {
  HANDLE shared = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, SHARED_NAME);
  void* volatile* published = static_cast<void* volatile*>(MapViewOfFile(shared, FILE_MAP_ALL_ACCESS, 0, 0, 0));
  if (argc > 1 && std::strcmp(argv[1], "copy") == 0) {
    void* page = VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_EXECUTE_READWRITE);
    std::memcpy(page, FUNCTION, sizeof FUNCTION);
    *published = page;
    Sleep(60000);
    return 0;
  }
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION copy{};
  char commandLine[MAX_PATH + 16];
  std::snprintf(commandLine, sizeof commandLine, "\"%s\" copy", argv[0]);
  if (!CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &copy)) return 2;
  for (int i = 0; i < 600 && *published == nullptr; ++i) Sleep(50);
  void* page = *published;
  const unsigned char changed = 42;
  SIZE_T written = 0;
  WriteProcessMemory(copy.hProcess, static_cast<char*>(page) + 1, &changed, 1, &written);
  HANDLE thread = CreateRemoteThread(copy.hProcess, nullptr, 0, reinterpret_cast<LPTHREAD_START_ROUTINE>(page),
                                     nullptr, 0, nullptr);
  DWORD result = 0;
  if (thread && WaitForSingleObject(thread, 20000) == WAIT_OBJECT_0) GetExitCodeThread(thread, &result);
  std::printf("written from outside: %lu\n", result);
  const bool alive = WaitForSingleObject(copy.hProcess, 3000) == WAIT_TIMEOUT;
  std::printf("process after the thread: %s\n", alive ? "alive" : "ended");
  TerminateProcess(copy.hProcess, 0);
  return 0;
}
