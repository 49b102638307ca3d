#pragma once
// Machine code that the crash tests write into a running numvue.exe and start there as a thread.
// Each program lays itself out in one page: code from the start, data from DATA_OFFSET. The x86-64
// variants run here; the x86 variants are their counterparts for the 32-bit build.
#include <windows.h>
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr size_t CODE_PAGE_SIZE = 0x1000;
constexpr size_t PROCEDURE_OFFSET = 0x600;      // a window procedure that runs the program for one message
constexpr size_t LATER_HANDLER_OFFSET = 0x700;  // a vectored handler that continues any exception
constexpr size_t STACK_SLOT_OFFSET = 0x800;     // the stack pointer as it is at the fault
constexpr size_t ZERO_OFFSET = 0x808;           // a zero divisor
constexpr size_t ARGUMENTS_OFFSET = 0x810;      // RaiseException's arguments
constexpr size_t GATE_OFFSET = 0x840;           // nonzero lets a gated program go on to its fault
constexpr size_t AT_GATE_OFFSET = 0x844;        // 1 once a gated program waits at its gate
constexpr size_t LOCK_HELD_OFFSET = 0x848;      // 1 once the program holds the heap's lock

// The faults that one instruction raises. StackOverflow's instruction is a call to itself, made
// again and again until the stack runs out.
enum class InstructionFault {
  ReadNull, WriteNull, DivideByZero, Breakpoint, IllegalInstruction, PrivilegedInstruction, StackOverflow
};

// The values that a fault program loads into the registers just before its fault; the record
// shows their low 32 bits. The high halves (x86-64) are the complements, so a record that showed
// the wrong half would not match.
struct RegisterValues {
  uint32_t eax, ebx, ecx, edx, ebp, esi, edi;
};
constexpr RegisterValues LOADED_REGISTERS = {0x1A2B3C41u, 0x2B3C4D52u, 0x3C4D5E63u, 0x4D5E6F74u,
                                             0x5E6F7085u, 0x6F708196u, 0x708192A7u};

// Where nothing is mapped in a fresh numvue.exe (checked before use). In the 64-bit build it lies
// above 4 GB, so that the record must show the low half of the address.
#ifdef _WIN64
constexpr uintptr_t UNMAPPED_ADDRESS = 0x000065432ABCDEF0ull;
#else
constexpr uintptr_t UNMAPPED_ADDRESS = 0x00000010u;
#endif

// Damage done to the process heap just before the fault, so that the system's own heap calls fail
// or fault afterwards.
enum class HeapDamage {
  None,
  HeaderOverwritten,  // the first HEAP_HEADER_BYTES of the heap's header (signature, flags, lists) filled with 0x41
  HandleUnmapped,     // the process's record of its heap points at UNMAPPED_ADDRESS
  LockHeld,           // HeapLock on the process heap, never released; then 1 at LOCK_HELD_OFFSET
};
constexpr uint32_t HEAP_HEADER_BYTES = 0x100;

struct FaultProgram {
  std::vector<uint8_t> code;  // to be written at the start of the page
  size_t faultOffset;         // where the faulting instruction starts
};

// Damages the heap if asked; if gated, puts 1 at AT_GATE_OFFSET and waits until the word at
// GATE_OFFSET is nonzero (so that a test can order the faults of several threads); loads LOADED_REGISTERS, keeps the stack pointer at
// STACK_SLOT_OFFSET (as it is at the fault), then faults. If the fault were ever continued, the
// thread would just end. `page` is where the page is in the process.
// With laterHandler it first adds a last vectored handler that continues every exception (the
// faulting instruction then runs again, and faults again, for as long as nothing ends the process).
FaultProgram instructionFault(InstructionFault fault, uintptr_t page, HeapDamage damage = HeapDamage::None,
                              bool gated = false, bool laterHandler = false);

// Loads LOADED_REGISTERS, keeps the stack pointer at STACK_SLOT_OFFSET and goes on at `target`
// (an instruction of numvue.exe's own that faults with those registers), leaving every register as
// loaded; with laterHandler it first adds a last vectored handler that continues every exception.
FaultProgram jumpInto(uintptr_t page, uintptr_t target, bool laterHandler);

// function(arguments...), as the code that a thread or a window procedure runs: the arguments
// replace the ones it was called with. The x86-64 variant jumps to the function, so that the
// function returns straight to the caller and no frame of this code (which has no unwind
// information) lies between them; the x86 variant calls it and returns, taking `popOnReturn` bytes
// of the caller's arguments off the stack (4 for a thread, 16 for a window procedure).
std::vector<uint8_t> callWith(uintptr_t function, const std::vector<uintptr_t>& arguments, uint16_t popOnReturn);

// A window procedure that goes on at `start` for this message, with the procedure's arguments as
// they came, and hands every other one to the procedure `otherwise` (through CallWindowProcA).
std::vector<uint8_t> onMessage(UINT message, uintptr_t start, uintptr_t otherwise);

// RaiseException(code, flags, count, arguments at ARGUMENTS_OFFSET); with laterHandler it first
// adds a last vectored handler that continues every exception, so the exception is one the
// process would survive if it reached that handler. A thread procedure: the thread ends if
// RaiseException returns.
std::vector<uint8_t> raiseException(uintptr_t page, DWORD code, DWORD flags, DWORD count, bool laterHandler);
// The code of the handler that raiseException(..., true) registers, for LATER_HANDLER_OFFSET.
std::vector<uint8_t> continuingHandler();

// Returns (as the thread's exit code) the low 32 bits of LoadIconA(GetModuleHandleA(NULL), id):
// the shared handle of the program's own icon resource as the process itself sees it.
std::vector<uint8_t> loadOwnIcon(WORD id);
