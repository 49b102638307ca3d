// message_box_capture.dll: see message_box_capture.h.
#include "tests/helpers/message_box_capture.h"
#include "tests/helpers/redirected_import.h"

namespace {
CapturedMessageBox* capture;  // the section's view in the program
decltype(&MessageBoxA) realMessageBox;
decltype(&WriteFile) realWriteFile;
decltype(&SetTimer) realSetTimer;

int WINAPI recordingMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  if (InterlockedIncrement(&capture->calls) == 1) {
    capture->owner = reinterpret_cast<uintptr_t>(owner);
    capture->type = type;
    lstrcpynA(capture->caption, caption ? caption : "", sizeof capture->caption);
    lstrcpynA(capture->text, text ? text : "", sizeof capture->text);
  }
  const int answer = realMessageBox(owner, text, caption, type);
  if (answer != 0) {
    capture->boxAnswered = 1;
    if (capture->holdAfterAnswer) Sleep(INFINITE);
  }
  return answer;
}

BOOL WINAPI slowWriteFile(HANDLE file, LPCVOID bytes, DWORD count, LPDWORD written, LPOVERLAPPED overlapped) {
  if (capture->writeDelayMs > 0) Sleep(static_cast<DWORD>(capture->writeDelayMs));
  const BOOL done = realWriteFile(file, bytes, count, written, overlapped);
  InterlockedIncrement(&capture->writes);
  return done;
}

UINT_PTR WINAPI failingSetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure) {
  if (capture->failTimers) {
    SetLastError(ERROR_NOT_ENOUGH_QUOTA);
    return 0;
  }
  return realSetTimer(window, id, elapse, procedure);
}

// In the program, once: open the test's section, keep this DLL loaded for good (the test removes
// its hook as soon as the redirection stands, and the recorder must outlive it) and redirect.
void redirectOnce() {
  char name[48];
  messageBoxCaptureSection(GetCurrentProcessId(), name);
  HANDLE section = OpenFileMappingA(FILE_MAP_WRITE, FALSE, name);
  if (!section) return;
  capture = static_cast<CapturedMessageBox*>(MapViewOfFile(section, FILE_MAP_WRITE, 0, 0, sizeof *capture));
  CloseHandle(section);  // the view keeps it
  HMODULE self = nullptr;
  if (!capture || !GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                                      reinterpret_cast<LPCSTR>(&recordingMessageBox), &self))
    return;
  static RedirectedImport writes("kernel32.dll", "WriteFile", reinterpret_cast<void*>(slowWriteFile));
  realWriteFile = reinterpret_cast<decltype(&WriteFile)>(writes.original());
  static RedirectedImport timers("user32.dll", "SetTimer", reinterpret_cast<void*>(failingSetTimer));
  realSetTimer = reinterpret_cast<decltype(&SetTimer)>(timers.original());
  static RedirectedImport redirect("user32.dll", "MessageBoxA", reinterpret_cast<void*>(recordingMessageBox));
  realMessageBox = reinterpret_cast<decltype(&MessageBoxA)>(redirect.original());
  capture->redirected = redirect.installed() && writes.installed() && timers.installed() ? 1 : 0;
}
}  // namespace

// Told at the process's end by ExitProcess (reserved non-null), never by TerminateProcess.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* reserved) {
  if (reason == DLL_PROCESS_DETACH && reserved && capture) capture->libraryShutdown = 1;
  return TRUE;
}

extern "C" __declspec(dllexport) LRESULT CALLBACK messageBoxCaptureHook(int code, WPARAM wParam, LPARAM lParam) {
  static bool done = false;
  if (!done) {
    done = true;
    redirectOnce();
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
