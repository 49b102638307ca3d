#pragma once
#include <cstdint>

// What the crash reporter takes from an exception to describe it.
struct CrashFacts {
  uint32_t address;
  uint32_t code;
  uint32_t flags;           // bit 0: the exception cannot be continued
  uint32_t parameterCount;
  uint32_t firstParameter;  // for access violations: 0 read, 1 write
  uint32_t eax, ebx, ecx, edx, esp, ebp, esi, edi;
};

// The name of an exception code, "UNKNOWN" when it is not one of the known ones.
const char* exceptionName(uint32_t code);

// The record written to the error log and shown in the message box (ANSI, "\r\n" line ends,
// ending with an empty line). Returns its length; out holds it zero-terminated.
constexpr unsigned CRASH_RECORD_SIZE = 1280;
unsigned formatCrashRecord(const CrashFacts& facts, char* out);

// Written in front of every record but the first one of a log file.
extern const char CRASH_RECORD_SEPARATOR[];
