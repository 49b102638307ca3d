#include "support/module_path.h"
#include <windows.h>

const char* modulePath() {
  static char* path;
  if (path) return path;
  // The system cuts the path short, without saying so except through the returned length, when the
  // buffer is too small; grow it until the whole path and its terminator fit.
  for (DWORD size = MAX_PATH; size <= 0x10000; size *= 2) {
    auto* buffer = static_cast<char*>(HeapAlloc(GetProcessHeap(), 0, size));
    if (!buffer) return nullptr;
    DWORD length = GetModuleFileNameA(nullptr, buffer, size);
    if (length != 0 && length < size) return path = buffer;
    HeapFree(GetProcessHeap(), 0, buffer);
    if (length == 0) return nullptr;
  }
  return nullptr;
}
