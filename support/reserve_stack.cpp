#include "support/reserve_stack.h"
#include <cstdint>

namespace {
// As much as a report needs with room to spare: the record, the log file and the system's message
// box, with its window and font set-up.
constexpr SIZE_T RESERVE_SIZE = 256 * 1024;
uintptr_t reserveTop;  // one past its highest byte, 16-byte aligned
}  // namespace

void prepareReserveStack() {
  void* reserve = VirtualAlloc(nullptr, RESERVE_SIZE, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (!reserve) return;
  reserveTop = reinterpret_cast<uintptr_t>(reserve) + RESERVE_SIZE;
}

bool continueOnReserveStack(CONTEXT& context, void (*function)()) {
  if (!reserveTop) return false;
  // The stack as a call leaves it on entry to a function: a return address slot just below an
  // aligned boundary (on x86-64 also the callee's 32-byte home space above it).
#ifdef _WIN64
  context.Rsp = reserveTop - 32 - 8;
  context.Rip = reinterpret_cast<DWORD64>(function);
#else
  context.Esp = reserveTop - 4;
  context.Eip = reinterpret_cast<DWORD>(function);
#endif
  // The thread's block names the stack it runs on, and the system's unwinder checks frames against
  // it: from here on the thread's stack is the reserve.
  // (GCC takes the segment read inside NtCurrentTeb for an access to an empty array.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
  NT_TIB* block = reinterpret_cast<NT_TIB*>(NtCurrentTeb());
#pragma GCC diagnostic pop
  block->StackBase = reinterpret_cast<void*>(reserveTop);
  block->StackLimit = reinterpret_cast<void*>(reserveTop - RESERVE_SIZE);
  return true;
}
