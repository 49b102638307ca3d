#include "tests/process/hook_dll.h"
#include "tests/helpers/beside_this_program.h"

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
