// The smallest program that shows which exception the platform delivers for one fault. It raises
// the fault named on its command line, on its main thread or on a thread of its own, and its first
// vectored handler prints what it was handed before the process ends with that code:
//   fault_probe read-null          ->  C0000005 2 0 0 1A2B3C41   (on Windows)
//   fault_probe read-null thread   ->  the same, raised on a second thread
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

LONG CALLBACK report(EXCEPTION_POINTERS* pointers) {
  const EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
#ifdef _WIN64
  const DWORD eax = static_cast<DWORD>(pointers->ContextRecord->Rax);
#else
  const DWORD eax = pointers->ContextRecord->Eax;
#endif
  const long distance = static_cast<long>(reinterpret_cast<uintptr_t>(record.ExceptionAddress) - faultAt);
  std::printf("%08lX %lu %lu %ld %08lX\n", record.ExceptionCode, record.NumberParameters,
              record.NumberParameters ? static_cast<unsigned long>(record.ExceptionInformation[0]) : 0ul, distance, eax);
  std::fflush(stdout);
  ExitProcess(record.ExceptionCode);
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
    AddVectoredExceptionHandler(1, report);
    if (argc > 2 && std::strcmp(argv[2], "thread") == 0) {
      HANDLE thread = CreateThread(nullptr, 0, raiseOnThisThread, const_cast<Fault*>(&fault), 0, nullptr);
      if (thread) WaitForSingleObject(thread, INFINITE);
    } else {
      fault.raise();
    }
    std::puts("no exception");
    return 1;
  }
  return 2;
}
