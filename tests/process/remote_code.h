#pragma once
// Memory in another process and threads started in it: how these tests raise faults inside a
// running numvue.exe, and ask it questions, without any test hook in the program itself.
#include <windows.h>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One region shared with another process: a section mapped here and, by the system on the other
// process's behalf, there. The test writes and reads its own view; the other process sees the same
// bytes at address(). Not written with WriteProcessMemory, because under user-mode emulation of a
// 32-bit program (qemu) writes from outside do not reach the memory that the program runs and
// reads (tests/fault_probe shows it). It is not freed: the process it lives in is either about to
// crash or ends with its test.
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
  uint8_t* local_ = nullptr;
  size_t size_ = 0;
  uintptr_t address_ = 0;
};

// A thread in the other process that starts at `start` with `parameter` as its only argument.
// Returns the thread's handle (the caller closes it), or null.
HANDLE startRemoteThread(HANDLE process, uintptr_t start, uintptr_t parameter = 0);

// Takes over a running thread of the other process: it stops wherever it is and goes on at
// `start`, on its own stack as it stands. False if the thread could not be redirected.
bool redirectThread(DWORD threadId, uintptr_t start);

// Calls the thread procedure at `start` with `parameter` on a thread of the other process and gives
// the value it returned (its low 32 bits), or STILL_ACTIVE if it did not return in time. The thread
// then sleeps for good instead of ending: under qemu the end of a thread started from outside
// brings the whole emulated process down.
DWORD runRemoteThread(HANDLE process, uintptr_t start, uintptr_t parameter = 0, DWORD timeoutMs = 10000);

// The address of a function of a system DLL. The system DLLs sit at the same address in every
// process of the session, so the address is valid in numvue.exe too.
uintptr_t systemFunction(const char* dll, const char* name);

// True if nothing at all is mapped at this address of the process.
bool isUnmapped(HANDLE process, uintptr_t address);
