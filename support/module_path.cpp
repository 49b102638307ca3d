#include "support/module_path.h"
#include <windows.h>

namespace {
// The longest path the system has, its terminator included.
constexpr DWORD LONGEST_PATH = 32768;
}

wchar_t* modulePath() {
  // The system cuts the path short when the buffer is too small, and says so only through the
  // returned length, which is then the buffer's whole size: a path that fits has a length below
  // it. The buffer grows until the whole path and its terminator fit.
  for (DWORD size = MAX_PATH;; size = size < LONGEST_PATH / 2 ? size * 2 : LONGEST_PATH) {
    auto* buffer = static_cast<wchar_t*>(HeapAlloc(GetProcessHeap(), 0, size * sizeof(wchar_t)));
    if (!buffer) return nullptr;
    DWORD length = GetModuleFileNameW(nullptr, buffer, size);
    if (length != 0 && length < size) return buffer;
    HeapFree(GetProcessHeap(), 0, buffer);
    if (length == 0 || size == LONGEST_PATH) return nullptr;
  }
}
