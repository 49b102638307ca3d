// The stack kept for a thread that has run its own stack out: the crash reporter moves such a
// thread onto it and goes on there. Checked with an exception raised in software on a thread of
// this test (so the check runs under an emulator of the 32-bit build as well): the numbers the
// thread is given, and that it really runs on the reserve.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstdint>
#include "support/reserve_stack.h"

namespace {
constexpr DWORD MOVE_ME = 0xE0C0FFEEu;  // the exception that asks this test's handler for the move
constexpr uintptr_t RESERVE_SIZE = 256 * 1024;

DWORD movedThread;
uintptr_t contextStack, contextStart;  // what the handler left in the context
uintptr_t stackBase, stackLimit;       // the thread's block, as seen on the reserve
uintptr_t localAt;                     // a local variable of the function that runs there
HANDLE landed;

void onTheReserve() {
  volatile int local = 0;
  localAt = reinterpret_cast<uintptr_t>(&local);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
  const NT_TIB* block = reinterpret_cast<NT_TIB*>(NtCurrentTeb());
#pragma GCC diagnostic pop
  stackBase = reinterpret_cast<uintptr_t>(block->StackBase);
  stackLimit = reinterpret_cast<uintptr_t>(block->StackLimit);
  SetEvent(landed);
  ExitThread(0);  // nothing to return to
}

LONG CALLBACK moveToTheReserve(EXCEPTION_POINTERS* pointers) {
  if (pointers->ExceptionRecord->ExceptionCode != MOVE_ME || GetCurrentThreadId() != movedThread)
    return EXCEPTION_CONTINUE_SEARCH;
  if (!continueOnReserveStack(*pointers->ContextRecord, onTheReserve)) return EXCEPTION_CONTINUE_SEARCH;
#ifdef _WIN64
  contextStack = pointers->ContextRecord->Rsp;
  contextStart = pointers->ContextRecord->Rip;
#else
  contextStack = pointers->ContextRecord->Esp;
  contextStart = pointers->ContextRecord->Eip;
#endif
  return EXCEPTION_CONTINUE_EXECUTION;
}

DWORD WINAPI raiseToBeMoved(void*) {
  RaiseException(MOVE_ME, 0, 0, nullptr);
  return 1;  // only if nothing moved the thread
}

TEST(ReserveStack, AThreadGoesOnOnTheReserveAsACallWouldLeaveIt) {
  prepareReserveStack();
  landed = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  void* handler = AddVectoredExceptionHandler(1, moveToTheReserve);
  HANDLE thread = CreateThread(nullptr, 0, raiseToBeMoved, nullptr, CREATE_SUSPENDED, &movedThread);
  ASSERT_NE(thread, nullptr);
  ResumeThread(thread);
  const bool ran = WaitForSingleObject(landed, 10000) == WAIT_OBJECT_0;
  WaitForSingleObject(thread, 10000);
  DWORD exitCode = STILL_ACTIVE;
  GetExitCodeThread(thread, &exitCode);
  CloseHandle(thread);
  RemoveVectoredExceptionHandler(handler);
  ASSERT_TRUE(ran) << "the function never ran on the reserve";
  EXPECT_EQ(exitCode, 0u) << "the thread did not end where the function ended it";

  EXPECT_EQ(stackBase - stackLimit, RESERVE_SIZE) << "the thread's block names the reserve as its stack";
  EXPECT_EQ(stackBase % 16, 0u);
  EXPECT_EQ(contextStart, reinterpret_cast<uintptr_t>(&onTheReserve));
  // Entry to a function: the return address slot just below the aligned top, and on x86-64 the
  // callee's 32-byte home space above it.
#ifdef _WIN64
  EXPECT_EQ(contextStack, stackBase - 32 - 8);
#else
  EXPECT_EQ(contextStack, stackBase - 4);
#endif
  EXPECT_GT(localAt, stackLimit) << "the function's local lies below the reserve";
  EXPECT_LT(localAt, contextStack) << "the function's local lies above its entry's stack pointer";
}
}  // namespace
