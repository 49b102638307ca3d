#pragma once
// The helper programs and DLLs of the tests are built beside the test programs that use them.
#include <windows.h>
#include <string>

// The full path of the file of that name in this program's folder.
inline std::string besideThisProgram(const char* name) {
  char path[MAX_PATH] = "";
  const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  const std::string program(path, length < sizeof path ? length : 0);
  return program.substr(0, program.find_last_of("\\/") + 1) + name;
}
