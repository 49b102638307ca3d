#pragma once
// The names a crash record gives exception codes, written out here rather than taken from the
// program: the codec tests hold the program's table to it, and the crash tests name with it a fault
// that the platform delivers with another code than Windows would.
#include <cstdint>

struct ExceptionName {
  uint32_t code;
  const char* name;
};

constexpr ExceptionName EXCEPTION_NAMES[] = {
    {0xC0000005u, "ACCESS VIOLATION"},       {0xC000008Cu, "ARRAY BOUNDS EXCEEDED"},
    {0x80000003u, "BREAKPOINT"},             {0x80000002u, "DATATYPE MISALIGNMENT"},
    {0xC000008Du, "FLOAT DENORMAL OPERAND"}, {0xC000008Eu, "FLOAT DIVIDE BY ZERO"},
    {0xC000008Fu, "FLOAT INEXACT RESULT"},   {0xC0000090u, "FLOAT INVALID OPERATION"},
    {0xC0000091u, "FLOAT OVERFLOW"},         {0xC0000092u, "FLOAT STACK CHECK"},
    {0xC0000093u, "FLOAT UNDERFLOW"},        {0x80000001u, "GUARD PAGE VIOLATION"},
    {0xC000001Du, "ILLEGAL INSTRUCTION"},    {0xC0000006u, "IN PAGE ERROR"},
    {0xC0000094u, "INTEGER DIVIDE BY ZERO"}, {0xC0000095u, "INTEGER OVERFLOW"},
    {0xC0000026u, "INVALID DISPOSITION"},    {0xC0000008u, "INVALID HANDLE"},
    {0xC0000025u, "NONCONTINUABLE EXCEPTION"}, {0xC0000096u, "PRIVILEGED_INSTRUCTION"},
    {0x80000004u, "SINGLE STEP"},            {0xC00000FDu, "STACK OVERFLOW"},
    {0x80000029u, "UNWIND CONSOLIDATE"},
};
constexpr char UNKNOWN_EXCEPTION[] = "UNKNOWN";  // every other code, 0 included

inline const char* expectedExceptionName(uint32_t code) {
  for (const ExceptionName& known : EXCEPTION_NAMES)
    if (known.code == code) return known.name;
  return UNKNOWN_EXCEPTION;
}
