#include "app/settings_file.h"
#include <windows.h>
#include "support/module_path.h"

const char* settingsPath;

namespace {
constexpr char SETTINGS_FILE_NAME[] = "numvue.ini";
}

void locateSettingsFile() {
  const char* program = modulePath();
  if (!program) return;
  // The directory is everything up to and including the last backslash.
  int directoryLength = 0;
  for (int i = 0; program[i] != '\0'; ++i)
    if (program[i] == '\\') directoryLength = i + 1;
  auto* path = static_cast<char*>(HeapAlloc(GetProcessHeap(), 0, directoryLength + sizeof SETTINGS_FILE_NAME));
  if (!path) return;
  CopyMemory(path, program, directoryLength);
  CopyMemory(path + directoryLength, SETTINGS_FILE_NAME, sizeof SETTINGS_FILE_NAME);
  settingsPath = path;
}
