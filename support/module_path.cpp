#include "support/module_path.h"
#include <windows.h>

namespace {
// The longest path the system has, its terminator included.
constexpr DWORD LONGEST_PATH = 32768;
}

const wchar_t* modulePath() {
  static wchar_t* path;
  if (path) return path;
  // The system cuts the path short, without saying so except through the returned length, when the
  // buffer is too small; grow it until the whole path and its terminator fit.
  for (DWORD size = MAX_PATH;; size = size < LONGEST_PATH / 2 ? size * 2 : LONGEST_PATH) {
    auto* buffer = static_cast<wchar_t*>(HeapAlloc(GetProcessHeap(), 0, size * sizeof(wchar_t)));
    if (!buffer) return nullptr;
    DWORD length = GetModuleFileNameW(nullptr, buffer, size);
    if (length != 0 && length < size) return path = buffer;
    HeapFree(GetProcessHeap(), 0, buffer);
    if (length == 0 || size == LONGEST_PATH) return nullptr;
  }
}
