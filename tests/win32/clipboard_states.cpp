#include "tests/win32/clipboard_states.h"
#include <cstring>
#include "tests/helpers/beside_this_program.h"
#include "tests/helpers/clipboard_holder.h"

namespace {
constexpr DWORD HOLDER_START_MS = 20000;  // a process start under Wine on a busy machine
}  // namespace

void emptyClipboard() {
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  CloseClipboard();
}

void putOnlyPrivateFormat(const std::string& bytes) {
  const UINT format = RegisterClipboardFormatA("Numvue test bytes");
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  SetClipboardData(format, block);
  CloseClipboard();
}

ClipboardHeldByThread::ClipboardHeldByThread(DWORD releaseAfterMs)
    : ready_(CreateEventA(nullptr, TRUE, FALSE, nullptr)), release_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
  thread_ = std::thread([this, releaseAfterMs] {
    HWND window = CreateWindowExA(0, "STATIC", "clipboard holder", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    holding_ = OpenClipboard(window) != FALSE;
    SetEvent(ready_);
    if (holding_) {
      WaitForSingleObject(release_, releaseAfterMs);
      CloseClipboard();
    }
    DestroyWindow(window);
  });
  WaitForSingleObject(ready_, INFINITE);
}

ClipboardHeldByThread::~ClipboardHeldByThread() {
  SetEvent(release_);
  thread_.join();
  CloseHandle(ready_);
  CloseHandle(release_);
}

ClipboardHeldByProcess::ClipboardHeldByProcess() {
  const std::string prefix = "NumvueClipboardHolder" + std::to_string(GetCurrentProcessId());
  const std::string readyName = prefix + "Ready", releaseName = prefix + "Release";
  ready_ = CreateEventA(nullptr, TRUE, FALSE, readyName.c_str());
  release_ = CreateEventA(nullptr, TRUE, FALSE, releaseName.c_str());
  const std::string exe = besideThisProgram("clipboard_holder.exe");
  std::string commandLine = "\"" + exe + "\" " + readyName + " " + releaseName;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION created{};
  if (!CreateProcessA(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &created))
    return;
  CloseHandle(created.hThread);
  process_ = created.hProcess;
  HANDLE either[] = {ready_, process_};
  holding_ = WaitForMultipleObjects(2, either, FALSE, HOLDER_START_MS) == WAIT_OBJECT_0;
}

ClipboardHeldByProcess::~ClipboardHeldByProcess() {
  SetEvent(release_);
  if (process_) {
    if (WaitForSingleObject(process_, HOLDER_START_MS) != WAIT_OBJECT_0) TerminateProcess(process_, 1);
    CloseHandle(process_);
  }
  CloseHandle(ready_);
  CloseHandle(release_);
}
