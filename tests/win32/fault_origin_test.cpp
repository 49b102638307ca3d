// Whose an exception is, judged by where it was raised: the program's own code (here the test
// program's, the module the process was started from), code outside every module, another module,
// and a stack overflow on the program's thread. Hand-made exception records, nothing faults.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstdint>
#include "support/fault_origin.h"

namespace {
EXCEPTION_RECORD raisedAt(DWORD code, const void* address) {
  EXCEPTION_RECORD exception{};
  exception.ExceptionCode = code;
  exception.ExceptionAddress = const_cast<void*>(address);
  return exception;
}

const void* systemFunction(const char* dll, const char* name) {
  return reinterpret_cast<const void*>(GetProcAddress(GetModuleHandleA(dll), name));
}

// Where nothing is mapped in this process (checked below).
#ifdef _WIN64
const void* const NOWHERE = reinterpret_cast<const void*>(0x000065432ABCDEF0ull);
#else
const void* const NOWHERE = reinterpret_cast<const void*>(0x00000010u);
#endif

TEST(FaultOrigin, ByWhereItWasRaised) {
  noteTheProgram();
  void* page = VirtualAlloc(nullptr, 4096, MEM_RESERVE | MEM_COMMIT, PAGE_EXECUTE_READWRITE);
  ASSERT_NE(page, nullptr);
  MEMORY_BASIC_INFORMATION region{};
  ASSERT_EQ(VirtualQuery(NOWHERE, &region, sizeof region), sizeof region);
  ASSERT_EQ(region.State, static_cast<DWORD>(MEM_FREE));
  const struct {
    const char* what;
    DWORD code;
    const void* address;
    bool programs;
  } cases[] = {
      {"the program's own code", EXCEPTION_ACCESS_VIOLATION, reinterpret_cast<const void*>(&raisedAt), true},
      {"the program's own code, a breakpoint", EXCEPTION_BREAKPOINT, reinterpret_cast<const void*>(&systemFunction), true},
      {"kernel32", EXCEPTION_ACCESS_VIOLATION, systemFunction("kernel32.dll", "lstrlenA"), false},
      {"ntdll", EXCEPTION_ACCESS_VIOLATION, systemFunction("ntdll.dll", "RtlUnwind"), false},
      {"kernelbase's RaiseException, whoever called it", 0xE0000001u, systemFunction("kernelbase.dll", "RaiseException"),
       false},
      {"user32", EXCEPTION_ACCESS_VIOLATION, systemFunction("user32.dll", "CallWindowProcA"), false},
      {"memory of no module (where a damaged pointer leads)", EXCEPTION_ACCESS_VIOLATION, page, true},
      {"where nothing is mapped", EXCEPTION_ACCESS_VIOLATION, NOWHERE, true},
      {"address 0", EXCEPTION_ACCESS_VIOLATION, nullptr, true},
      {"a stack overflow in kernel32 on the program's thread", EXCEPTION_STACK_OVERFLOW,
       systemFunction("kernel32.dll", "lstrlenA"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.address || c.code != 0xE0000001u) << "the system function is missing";
    EXPECT_EQ(raisedByTheProgram(raisedAt(c.code, c.address)), c.programs);
  }
  VirtualFree(page, 0, MEM_RELEASE);
}

// On another thread a stack overflow is judged by where it struck, like any other exception.
struct OnAnotherThread {
  bool inKernel32 = true, inTheProgram = false;
};

DWORD WINAPI judgeOverflows(void* parameter) {
  auto* seen = static_cast<OnAnotherThread*>(parameter);
  seen->inKernel32 = raisedByTheProgram(raisedAt(EXCEPTION_STACK_OVERFLOW, systemFunction("kernel32.dll", "lstrlenA")));
  seen->inTheProgram = raisedByTheProgram(raisedAt(EXCEPTION_STACK_OVERFLOW, reinterpret_cast<const void*>(&raisedAt)));
  return 0;
}

TEST(FaultOrigin, AStackOverflowOnAnotherThreadIsJudgedByWhereItStruck) {
  noteTheProgram();
  OnAnotherThread seen;
  HANDLE thread = CreateThread(nullptr, 0, judgeOverflows, &seen, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  ASSERT_EQ(WaitForSingleObject(thread, 10000), WAIT_OBJECT_0);
  CloseHandle(thread);
  EXPECT_FALSE(seen.inKernel32);
  EXPECT_TRUE(seen.inTheProgram);
}
}  // namespace
