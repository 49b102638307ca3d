#include "app/settings_file.h"
#include <windows.h>
#include "support/module_path.h"

const wchar_t* settingsPath;

namespace {
constexpr wchar_t SETTINGS_FILE_NAME[] = L"numvue.ini";
}

void locateSettingsFile() {
  const wchar_t* program = modulePath();
  if (!program) return;
  // The directory is everything up to and including the last backslash.
  int directoryLength = 0;
  for (int i = 0; program[i] != L'\0'; ++i)
    if (program[i] == L'\\') directoryLength = i + 1;
  auto* path = static_cast<wchar_t*>(
      HeapAlloc(GetProcessHeap(), 0, directoryLength * sizeof(wchar_t) + sizeof SETTINGS_FILE_NAME));
  if (!path) return;
  CopyMemory(path, program, directoryLength * sizeof(wchar_t));
  CopyMemory(path + directoryLength, SETTINGS_FILE_NAME, sizeof SETTINGS_FILE_NAME);
  settingsPath = path;
}
