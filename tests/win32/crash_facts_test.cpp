// The crash record's facts taken from a hand-made exception record and register set, as the system
// hands them to the crash reporter: each register must land in its own place of the record, and the
// 64-bit build must show the low halves. Nothing faults here, so this runs under any emulator too.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstring>
#include <string>
#include "support/crash_facts.h"

namespace {
// A distinct value for every register the record shows. In the 64-bit build each high half is the
// complement of its low half, so that a record showing a high half, or the whole register, differs.
struct Loaded {
  uint32_t eax = 0x11A1A1A1u, ebx = 0x22B2B2B2u, ecx = 0x33C3C3C3u, edx = 0x44D4D4D4u;
  uint32_t esp = 0x55E5E5E5u, ebp = 0x66F6F6F6u, esi = 0x77070707u, edi = 0x88181818u;
};

#ifdef _WIN64
DWORD64 widened(uint32_t low) { return static_cast<DWORD64>(~low) << 32 | low; }
#endif

CONTEXT contextWith(const Loaded& r) {
  CONTEXT context;
  std::memset(&context, 0x5A, sizeof context);  // everything the record must not show
#ifdef _WIN64
  context.Rax = widened(r.eax), context.Rbx = widened(r.ebx), context.Rcx = widened(r.ecx);
  context.Rdx = widened(r.edx), context.Rsp = widened(r.esp), context.Rbp = widened(r.ebp);
  context.Rsi = widened(r.esi), context.Rdi = widened(r.edi);
#else
  context.Eax = r.eax, context.Ebx = r.ebx, context.Ecx = r.ecx, context.Edx = r.edx;
  context.Esp = r.esp, context.Ebp = r.ebp, context.Esi = r.esi, context.Edi = r.edi;
#endif
  return context;
}

EXCEPTION_RECORD recordOf(DWORD code, DWORD flags, uintptr_t address, DWORD count, ULONG_PTR first) {
  EXCEPTION_RECORD exception;
  std::memset(&exception, 0x5A, sizeof exception);
  exception.ExceptionCode = code;
  exception.ExceptionFlags = flags;
  exception.ExceptionRecord = nullptr;
  exception.ExceptionAddress = reinterpret_cast<void*>(address);
  exception.NumberParameters = count;
  exception.ExceptionInformation[0] = first;
  return exception;
}

std::string recordText(const CrashFacts& facts) {
  char text[CRASH_RECORD_SIZE];
  formatCrashRecord(facts, text);
  return text;
}

TEST(CrashFacts, EachRegisterInItsOwnPlace) {
  const Loaded loaded;
  const CrashFacts facts =
      crashFactsOf(recordOf(EXCEPTION_ACCESS_VIOLATION, 0, 0x00401A2B, 2, 1), contextWith(loaded));
  const std::string text = recordText(facts);
  const std::string registers = text.substr(text.find("Registers:"));
  EXPECT_EQ(registers,
            "Registers:\r\n"
            "EAX=11A1A1A1h, EBX=22B2B2B2h, ECX=33C3C3C3h, EDX=44D4D4D4h\r\n"
            "ESP=55E5E5E5h, EBP=66F6F6F6h, ESI=77070707h, EDI=88181818h\r\n"
            "\r\n");
}

// Each register alone changed: only its own place in the record changes with it.
TEST(CrashFacts, AChangedRegisterChangesOnlyItsOwnPlace) {
  const struct {
    const char* name;
    uint32_t Loaded::*slot;
  } registers[] = {
      {"EAX", &Loaded::eax}, {"EBX", &Loaded::ebx}, {"ECX", &Loaded::ecx}, {"EDX", &Loaded::edx},
      {"ESP", &Loaded::esp}, {"EBP", &Loaded::ebp}, {"ESI", &Loaded::esi}, {"EDI", &Loaded::edi},
  };
  const EXCEPTION_RECORD exception = recordOf(EXCEPTION_BREAKPOINT, 0, 0x00401000, 1, 0);
  const std::string before = recordText(crashFactsOf(exception, contextWith(Loaded{})));
  for (const auto& reg : registers) {
    SCOPED_TRACE(reg.name);
    Loaded changed;
    changed.*reg.slot = 0x0BADF00Du;
    const std::string after = recordText(crashFactsOf(exception, contextWith(changed)));
    std::string expected = before;
    const size_t place = expected.find(std::string(reg.name) + "=");
    ASSERT_NE(place, std::string::npos);
    expected.replace(place + 4, 8, "0BADF00D");
    EXPECT_EQ(after, expected);
  }
}

// The exception record's part: address (its low half in the 64-bit build), code, the
// noncontinuable flag, the parameter count and the first parameter, read whatever the count says.
TEST(CrashFacts, TheExceptionRecordsFields) {
  const struct {
    const char* what;
    EXCEPTION_RECORD exception;
    const char* head;
  } cases[] = {
      {"a write", recordOf(EXCEPTION_ACCESS_VIOLATION, 0, 0x0040102F, 2, 1),
       "Exception addr: 0040102Fh\r\nException code: C0000005h = ACCESS VIOLATION\r\n\r\n"
       "Information:\r\nContinuable = true, NumberParameters = 2, ReadWrite = write\r\n\r\n"},
      {"noncontinuable, no parameters, the first slot holding 8",
       recordOf(0xE0000001u, EXCEPTION_NONCONTINUABLE, 0x7FFE0010, 0, 8),
       "Exception addr: 7FFE0010h\r\nException code: E0000001h = UNKNOWN\r\n\r\n"
       "Information:\r\nContinuable = false, NumberParameters = 0, ReadWrite = other\r\n\r\n"},
      {"a read at the highest address",
       recordOf(EXCEPTION_ACCESS_VIOLATION, 0, 0xFFFFFFFFu, 2, 0),
       "Exception addr: FFFFFFFFh\r\nException code: C0000005h = ACCESS VIOLATION\r\n\r\n"
       "Information:\r\nContinuable = true, NumberParameters = 2, ReadWrite = read\r\n\r\n"},
#ifdef _WIN64
      {"an address and a first parameter above 4 GB: their low halves",
       recordOf(EXCEPTION_ACCESS_VIOLATION, 0, 0x000065432ABCDEF0ull, 2, 0x0000000100000001ull),
       "Exception addr: 2ABCDEF0h\r\nException code: C0000005h = ACCESS VIOLATION\r\n\r\n"
       "Information:\r\nContinuable = true, NumberParameters = 2, ReadWrite = write\r\n\r\n"},
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = recordText(crashFactsOf(c.exception, contextWith(Loaded{})));
    EXPECT_EQ(text.substr(0, text.find("Registers:")), c.head);
  }
}
}  // namespace
