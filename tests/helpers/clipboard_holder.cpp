// A program that holds the clipboard open until it is told to let go (clipboard_holder.h).
#include "tests/helpers/clipboard_holder.h"
#include <windows.h>

int main(int argc, char** argv) {
  if (argc != 3) return HOLDER_EXIT_BAD_ARGUMENTS;
  HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[1]);
  HANDLE release = OpenEventA(SYNCHRONIZE, FALSE, argv[2]);
  if (!ready || !release) return HOLDER_EXIT_BAD_ARGUMENTS;
  HWND window = CreateWindowExA(0, "STATIC", "clipboard holder", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  if (!OpenClipboard(window)) return HOLDER_EXIT_NOT_OPENED;
  SetEvent(ready);
  WaitForSingleObject(release, HOLD_LIMIT_MS);
  CloseClipboard();
  DestroyWindow(window);
  return HOLDER_EXIT_HELD;
}
