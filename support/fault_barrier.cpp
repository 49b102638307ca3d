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

// callBehindBarrier(procedure, a, b, c, d): a frame whose handler is barrierHandler, and in it the
// call procedure(a, b, c, d).
#ifdef _WIN64
// The handler is named in the function's unwind information, found by the address of the code.
// Arguments come in rcx, rdx, r8, r9 and on the stack above the caller's 32 bytes of home space; the
// procedure takes the last four in rcx, rdx, r8, r9.
asm(R"(
  .text
  .globl callBehindBarrier
  .def callBehindBarrier; .scl 2; .type 32; .endef
  .seh_proc callBehindBarrier
callBehindBarrier:
  subq $40, %rsp
  .seh_stackalloc 40
  .seh_endprologue
  .seh_handler barrierHandler, @except
  movq %rcx, %rax
  movq %rdx, %rcx
  movq %r8, %rdx
  movq %r9, %r8
  movq 80(%rsp), %r9
  call *%rax
  nop
  addq $40, %rsp
  ret
  .seh_endproc
)");
#else
// The handler is named in a record on the stack, linked in front of the thread's chain of them (the
// first word of the thread's block, fs:0) for as long as the call lasts. The procedure is stdcall
// and takes its own arguments off the stack (a hook procedure three of the four); the frame pointer
// restores the stack whatever it took.
asm(R"(
  .text
  .globl _callBehindBarrier
  .def _callBehindBarrier; .scl 2; .type 32; .endef
_callBehindBarrier:
  pushl %ebp
  movl %esp, %ebp
  pushl $_barrierHandler
  pushl %fs:0
  movl %esp, %fs:0
  pushl 24(%ebp)
  pushl 20(%ebp)
  pushl 16(%ebp)
  pushl 12(%ebp)
  call *8(%ebp)
  movl -8(%ebp), %ecx
  movl %ecx, %fs:0
  leave
  ret
)");
#endif
