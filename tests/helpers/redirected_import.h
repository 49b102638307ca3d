#pragma once
// Points one import of a program at a stand-in, for as long as the object lives. A program calls
// every function of a system DLL through a slot of its import address table that the loader filled
// with the function's address; writing another address into the slot makes every call of the
// program's own code land there, while the system DLLs' calls among themselves stay as they are.
// The tests use it to see what the program hands the system, and to hand it what Windows would
// where Wine differs. Nothing in the program knows of it.
#include <windows.h>

class RedirectedImport {
 public:
  // The module's import of dll!function (by default this program's own) now goes to standIn.
  RedirectedImport(const char* dll, const char* function, void* standIn, HMODULE module = GetModuleHandleA(nullptr));
  ~RedirectedImport();  // the slot holds the real function again
  RedirectedImport(const RedirectedImport&) = delete;
  RedirectedImport& operator=(const RedirectedImport&) = delete;

  // False when the module does not import the function (nothing was changed then).
  bool installed() const { return slot_ != nullptr; }
  // The real function, for the stand-in to call on.
  void* original() const { return original_; }

 private:
  void** slot_ = nullptr;
  void* original_ = nullptr;
};
