#include "tests/process/hook_dll.h"
#include <string>

namespace {
std::string besideThisProgram(const char* name) {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder(path);
  return folder.substr(0, folder.find_last_of("\\/") + 1) + name;
}
}  // namespace

HookDll::HookDll(const char* name) : dll_(LoadLibraryA(besideThisProgram(name).c_str())) {}

HookDll::~HookDll() {
  if (dll_) FreeLibrary(dll_);
}

HHOOK HookDll::hook(int type, const char* procedure, DWORD threadId) const {
  // An export as a hook procedure, through void (*)(), the type that casts to any other.
  auto address = dll_ ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void (*)()>(GetProcAddress(dll_, procedure)))
                      : nullptr;
  return address ? SetWindowsHookExA(type, address, dll_, threadId) : nullptr;
}
