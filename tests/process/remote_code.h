#pragma once
// Memory in another process and threads started in it: how these tests raise faults inside a
// running numvue.exe, and ask it questions, without any test hook in the program itself.
#include <windows.h>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One committed region in another process. It is not freed: the process it lives in is either
// about to crash or ends with its test.
class RemoteBlock {
 public:
  RemoteBlock(HANDLE process, size_t size, DWORD protection);
  bool valid() const { return address_ != 0; }
  uintptr_t address() const { return address_; }
  uintptr_t at(size_t offset) const { return address_ + offset; }
  bool write(size_t offset, const void* bytes, size_t size) const;
  bool write(size_t offset, const std::vector<uint8_t>& bytes) const { return write(offset, bytes.data(), bytes.size()); }
  bool write(size_t offset, const std::string& text) const { return write(offset, text.c_str(), text.size() + 1); }
  bool read(size_t offset, void* bytes, size_t size) const;

 private:
  HANDLE process_;
  uintptr_t address_;
};

// A thread in the other process that starts at `start` with `parameter` as its only argument.
// Returns the thread's handle (the caller closes it), or null.
HANDLE startRemoteThread(HANDLE process, uintptr_t start, uintptr_t parameter = 0);

// Takes over a running thread of the other process: it stops wherever it is and goes on at
// `start`, on its own stack as it stands. False if the thread could not be redirected.
bool redirectThread(DWORD threadId, uintptr_t start);

// Runs a thread to its end and gives its exit code, or STILL_ACTIVE if it did not end in time.
DWORD runRemoteThread(HANDLE process, uintptr_t start, uintptr_t parameter = 0, DWORD timeoutMs = 10000);

// The address of a function of a system DLL. The system DLLs sit at the same address in every
// process of the session, so the address is valid in numvue.exe too.
uintptr_t systemFunction(const char* dll, const char* name);

// True if nothing at all is mapped at this address of the process.
bool isUnmapped(HANDLE process, uintptr_t address);
