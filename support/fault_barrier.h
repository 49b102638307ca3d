#pragma once
// The program's window and hook procedures are called by the system. An exception that comes up
// into one of them out of a system function it called, handled by nobody below, is the program's
// fault; but the system may drop it where it called the procedure, and the program would go on as
// if the call had returned. 64-bit Windows and its layer for 32-bit programs do so for procedures
// called back from the kernel (the WindowProc documentation's remarks), and Wine does so for every
// message that passes its window server (measured under Wine 8: a fault in msvcrt's strlen during
// WM_CREATE, or in a message sent from another thread, left the procedure, the caller went on, and
// no unhandled-exception filter ran).
//
// So each of those procedures runs behind a barrier: a frame of the program's own between the
// system and the procedure, whose handler reports any exception that reaches it. (Exceptions raised
// in the program's own code are reported before any frame is searched: fault_origin.h.) In the
// 64-bit build the system finds the barrier by unwinding the procedure's frames, which needs the
// unwind tables that build is made with.
#include <windows.h>
#include <cstdint>

// The barrier's entry: procedure(a, b, c, d) called behind a barrier, its result given back. In the
// 32-bit build the procedure comes in a register (fastcall; `unused` takes the second one) and the
// arguments lie on the stack as the system passed them to the window procedure below, so that each
// procedure's entry below is one jump.
#ifdef _WIN64
#define BARRIER_ENTRY
#else
#define BARRIER_ENTRY __attribute__((fastcall))
#endif
extern "C" BARRIER_ENTRY uintptr_t enterBarrier(const void* procedure, uintptr_t unused, uintptr_t a, uintptr_t b,
                                                uintptr_t c, uintptr_t d);

// A window or dialog procedure behind a barrier: pass behindBarrier<procedure> where the system
// takes the procedure.
template <auto procedure, typename Result = decltype(procedure(HWND{}, 0u, WPARAM{}, LPARAM{}))>
Result CALLBACK behindBarrier(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return static_cast<Result>(enterBarrier(reinterpret_cast<const void*>(procedure), 0,
                                          reinterpret_cast<uintptr_t>(window), message, wParam,
                                          static_cast<uintptr_t>(lParam)));
}

// A hook procedure behind a barrier. (It takes three arguments and leaves the fourth.)
template <HOOKPROC procedure>
LRESULT CALLBACK hookBehindBarrier(int code, WPARAM wParam, LPARAM lParam) {
  return static_cast<LRESULT>(enterBarrier(reinterpret_cast<const void*>(procedure), 0, static_cast<uintptr_t>(code),
                                           wParam, static_cast<uintptr_t>(lParam), 0));
}
