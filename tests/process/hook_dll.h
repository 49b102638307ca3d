#pragma once
// A DLL of hook procedures built beside this test program (tests/helpers), loaded here so that its
// procedures can be set as hooks on a thread of numvue.exe: the system then loads the DLL into
// numvue.exe and runs them there, in the program, before or while it runs.
#include <windows.h>

class HookDll {
 public:
  explicit HookDll(const char* name);
  ~HookDll();
  HookDll(const HookDll&) = delete;
  HookDll& operator=(const HookDll&) = delete;

  bool loaded() const { return dll_ != nullptr; }
  // Sets the DLL's exported procedure as a hook of this type on the thread; null if it could not.
  HHOOK hook(int type, const char* procedure, DWORD threadId) const;

 private:
  HMODULE dll_ = nullptr;
};
