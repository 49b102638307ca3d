// The smallest program that shows which exception the platform delivers for one fault. It raises
// the fault named on its command line on a thread of its own; its first vectored handler notes what
// it was handed, and the main thread prints that and ends the process with the code:
//   fault_probe read-null   ->  C0000005 2 0 0 1A2B3C41   (on Windows)
// The fields are the exception code, the number of parameters, the first parameter (0 when there
// is none), the distance in bytes from the faulting instruction to the address the exception
// names, and Eax at the fault, which every instruction fault loads just before it. The program takes nothing
// from numvue.exe, so what it prints is the platform's doing alone: the crash tests compare the
// program's record with it where an emulator delivers faults differently from Windows.
#include <windows.h>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {
constexpr DWORD LOADED_EAX = 0x1A2B3C41;
uintptr_t faultAt;  // where the fault is raised: the faulting instruction, or where a call goes

// What the handler saw, printed by the main thread: the faulting thread may have no stack left.
struct Seen {
  DWORD code, parameterCount;
  unsigned long firstParameter;
  long distance;
  DWORD eax;
};
Seen seen;
HANDLE handled;

LONG CALLBACK report(EXCEPTION_POINTERS* pointers) {
  const EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
#ifdef _WIN64
  seen.eax = static_cast<DWORD>(pointers->ContextRecord->Rax);
#else
  seen.eax = pointers->ContextRecord->Eax;
#endif
  seen.code = record.ExceptionCode;
  seen.parameterCount = record.NumberParameters;
  seen.firstParameter = record.NumberParameters ? static_cast<unsigned long>(record.ExceptionInformation[0]) : 0ul;
  seen.distance = static_cast<long>(reinterpret_cast<uintptr_t>(record.ExceptionAddress) - faultAt);
  if (faultAt == 0) seen.distance = 0, seen.eax = 0;  // raised in software: nothing was loaded
  SetEvent(handled);
  for (;;) Sleep(INFINITE);  // the main thread reports and ends the process
}

// Eax is loaded right before each fault, in the same asm statement, so nothing can change it; the
// label names the faulting instruction.
#define PROBE_FAULT(label, setup, instruction)                                              \
  extern "C" char label[] asm(#label);                                                     \
  __attribute__((noinline)) void label##_raise() {                                         \
    faultAt = reinterpret_cast<uintptr_t>(label);                                          \
    asm volatile(setup "movl %0, %%eax\n\t.globl " #label "\n" #label ":\n\t" instruction \
                 ::"i"(LOADED_EAX) : "eax", "ecx", "edx", "memory");                       \
  }
PROBE_FAULT(probe_read_null, "", "movl 0, %%edx")
PROBE_FAULT(probe_write_null, "", "movl %%eax, 0")
PROBE_FAULT(probe_divide_by_zero, "xorl %%ecx, %%ecx\n\txorl %%edx, %%edx\n\t", "divl %%ecx")
PROBE_FAULT(probe_int3, "", "int3")
PROBE_FAULT(probe_ud2, "", "ud2")
PROBE_FAULT(probe_hlt, "", "hlt")
PROBE_FAULT(probe_stack_overflow, "", "call probe_stack_overflow")

void callAt(uintptr_t address) {
  faultAt = address;
  reinterpret_cast<void (*)()>(address)();
}
// Running in committed memory that may be read and written but not run.
void executeReadWrite() {
  auto* page = static_cast<uint8_t*>(VirtualAlloc(nullptr, 0x1000, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
  page[0] = 0xC3;  // ret, should it run after all
  callAt(reinterpret_cast<uintptr_t>(page));
}
// Running where nothing is mapped: the crash tests' address for it.
#ifdef _WIN64
constexpr uintptr_t UNMAPPED_ADDRESS = 0x000065432ABCDEF0ull;
#else
constexpr uintptr_t UNMAPPED_ADDRESS = 0x00000010u;
#endif
void executeUnmapped() { callAt(UNMAPPED_ADDRESS); }
// Touching a guard page: Windows hands the program a GUARD PAGE VIOLATION (and the page is
// ordinary from then on). Wine does this in its own page fault handler, as it does for its own
// uses of such faults, such as the write watches below.
void touchGuardPage() {
  auto* page = static_cast<volatile uint8_t*>(VirtualAlloc(nullptr, 0x1000, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE | PAGE_GUARD));
  faultAt = 0;
  page[0] = 1;
}
// Writing to memory whose writes the system watches: no exception at all on Windows, where the
// system notes the write; Wine notes it in its page fault handler.
void writeWatched() {
  auto* page = static_cast<volatile uint8_t*>(VirtualAlloc(nullptr, 0x1000, MEM_COMMIT | MEM_RESERVE | MEM_WRITE_WATCH, PAGE_READWRITE));
  faultAt = 0;
  page[0] = 1;
}
void raised() {
  const ULONG_PTR parameters[] = {1, 0x1234};
  faultAt = 0;
  RaiseException(0xE0000001, 0, 2, parameters);
}

struct Fault {
  const char* name;
  void (*raise)();
};
const Fault FAULTS[] = {
    {"read-null", probe_read_null_raise},    {"write-null", probe_write_null_raise},
    {"divide-by-zero", probe_divide_by_zero_raise},        {"int3", probe_int3_raise},
    {"ud2", probe_ud2_raise},                {"hlt", probe_hlt_raise},
    {"stack-overflow", probe_stack_overflow_raise},
    {"execute-rw", executeReadWrite},        {"execute-unmapped", executeUnmapped},
    {"raise", raised},
    {"guard-page", touchGuardPage},          {"write-watch", writeWatched},
};

DWORD WINAPI raiseOnThisThread(void* fault) {
  static_cast<const Fault*>(fault)->raise();
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  for (const Fault& fault : FAULTS) {
    if (std::strcmp(argv[1], fault.name) != 0) continue;
    handled = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    AddVectoredExceptionHandler(1, report);
    HANDLE thread = CreateThread(nullptr, 0, raiseOnThisThread, const_cast<Fault*>(&fault), 0, nullptr);
    const HANDLE waits[] = {handled, thread};
    if (WaitForMultipleObjects(2, waits, FALSE, 20000) != WAIT_OBJECT_0) {
      std::puts("no exception reached the handler");
      std::fflush(stdout);
      ExitProcess(1);
    }
    std::printf("%08lX %lu %lu %ld %08lX\n", seen.code, seen.parameterCount, seen.firstParameter, seen.distance, seen.eax);
    std::fflush(stdout);
    ExitProcess(seen.code);
  }
  return 2;
}
