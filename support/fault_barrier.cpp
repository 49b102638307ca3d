#include "support/fault_barrier.h"
#include "support/crash_reporter.h"

// The system calls the handler of each frame in turn, from the innermost outwards, until one takes
// the exception; the barrier's handler is called only for an exception that every frame below it
// has passed on. It reports it (and does not return), unless it lets a thread that has run its stack
// out go on on the reserve stack. Unwinding passes it by.
extern "C" EXCEPTION_DISPOSITION barrierHandler(EXCEPTION_RECORD* exception, void*, CONTEXT* context, void*) {
  constexpr DWORD UNWINDING = 0x2 | 0x4;  // EXCEPTION_UNWINDING, EXCEPTION_EXIT_UNWIND
  if (exception->ExceptionFlags & UNWINDING) return ExceptionContinueSearch;
  EXCEPTION_POINTERS pointers{exception, context};
  reportFault(&pointers);
  return ExceptionContinueExecution;
}

// enterBarrier: a frame whose handler is barrierHandler, and in it the call of the procedure with its
// arguments.
#ifdef _WIN64
// The handler is named in the function's unwind information, found by the address of the code.
// Arguments come in rcx, rdx, r8, r9 and on the stack above the caller's 32 bytes of home space;
// the procedure takes its four in rcx, rdx, r8, r9.
asm(R"(
  .text
  .globl enterBarrier
  .def enterBarrier; .scl 2; .type 32; .endef
  .seh_proc enterBarrier
enterBarrier:
  subq $40, %rsp
  .seh_stackalloc 40
  .seh_endprologue
  .seh_handler barrierHandler, @except
  movq %rcx, %rax
  movq %r8, %rcx
  movq %r9, %rdx
  movq 80(%rsp), %r8
  movq 88(%rsp), %r9
  call *%rax
  nop
  addq $40, %rsp
  ret
  .seh_endproc
)");
#else
// The handler is named in a record on the stack, linked in front of the thread's chain of them (the
// first word of the thread's block, fs:0) for as long as the call lasts. The procedure comes in ecx,
// its arguments on the stack; it is stdcall and takes its own arguments off the stack again (a hook
// procedure three of the four), the frame pointer restores the stack whatever it took, and the
// entry takes the caller's four off.
asm(R"(
  .text
  .globl @enterBarrier@24
  .def @enterBarrier@24; .scl 2; .type 32; .endef
@enterBarrier@24:
  pushl %ebp
  movl %esp, %ebp
  pushl $_barrierHandler
  pushl %fs:0
  movl %esp, %fs:0
  pushl 20(%ebp)
  pushl 16(%ebp)
  pushl 12(%ebp)
  pushl 8(%ebp)
  call *%ecx
  movl -8(%ebp), %ecx
  movl %ecx, %fs:0
  leave
  ret $16
)");
#endif
