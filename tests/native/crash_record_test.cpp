#include "support/crash_record.h"
#include "tests/exception_names.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

CrashFacts factsFor(uint32_t code, uint32_t flags, uint32_t parameterCount, uint32_t firstParameter) {
  CrashFacts facts{};
  facts.address = 0x00401A2Bu;
  facts.code = code;
  facts.flags = flags;
  facts.parameterCount = parameterCount;
  facts.firstParameter = firstParameter;
  facts.eax = 0x00000000u;
  facts.ebx = 0x7FFDF000u;
  facts.ecx = 0x0012FF60u;
  facts.edx = 0xFFFFFFFFu;
  facts.esp = 0x0012FE00u;
  facts.ebp = 0x0012FF80u;
  facts.esi = 0xABCDEF01u;
  facts.edi = 0x00000010u;
  return facts;
}

// The register part is the same in every record below.
const std::string REGISTERS =
    "Registers:\r\n"
    "EAX=00000000h, EBX=7FFDF000h, ECX=0012FF60h, EDX=FFFFFFFFh\r\n"
    "ESP=0012FE00h, EBP=0012FF80h, ESI=ABCDEF01h, EDI=00000010h\r\n"
    "\r\n";

std::string record(const CrashFacts& facts) {
  char out[CRASH_RECORD_SIZE];
  std::memset(out, '#', sizeof out);
  const unsigned length = formatCrashRecord(facts, out);
  EXPECT_EQ(std::strlen(out), length);
  EXPECT_LE(length, 304u);
  return std::string(out);
}

TEST(CrashRecord, ExactTextForTypicalExceptions) {
  const struct {
    CrashFacts facts;
    const char* head;  // everything before the registers
  } cases[] = {
      {factsFor(0xC0000005u, 0, 2, 1),
       "Exception addr: 00401A2Bh\r\nException code: C0000005h = ACCESS VIOLATION\r\n\r\n"
       "Information:\r\nContinuable = true, NumberParameters = 2, ReadWrite = write\r\n\r\n"},
      {factsFor(0xC0000005u, 0, 2, 0),
       "Exception addr: 00401A2Bh\r\nException code: C0000005h = ACCESS VIOLATION\r\n\r\n"
       "Information:\r\nContinuable = true, NumberParameters = 2, ReadWrite = read\r\n\r\n"},
      // No parameters, yet the first slot is read all the same: here it holds 8.
      {factsFor(0xC0000094u, 0, 0, 8),
       "Exception addr: 00401A2Bh\r\nException code: C0000094h = INTEGER DIVIDE BY ZERO\r\n\r\n"
       "Information:\r\nContinuable = true, NumberParameters = 0, ReadWrite = other\r\n\r\n"},
      {factsFor(0x80000003u, 0, 1, 0),
       "Exception addr: 00401A2Bh\r\nException code: 80000003h = BREAKPOINT\r\n\r\n"
       "Information:\r\nContinuable = true, NumberParameters = 1, ReadWrite = read\r\n\r\n"},
      {factsFor(0xE0000001u, 1, 15, 0xFFFFFFFFu),
       "Exception addr: 00401A2Bh\r\nException code: E0000001h = UNKNOWN\r\n\r\n"
       "Information:\r\nContinuable = false, NumberParameters = 15, ReadWrite = other\r\n\r\n"},
      {factsFor(0u, 0xFFFFFFFEu, 4294967295u, 1),
       "Exception addr: 00401A2Bh\r\nException code: 00000000h = UNKNOWN\r\n\r\n"
       "Information:\r\nContinuable = true, NumberParameters = 4294967295, ReadWrite = write\r\n\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(record(c.facts), c.head + REGISTERS);
}

TEST(CrashRecord, NamesOfEveryKnownCode) {
  for (const ExceptionName& known : EXCEPTION_NAMES)
    EXPECT_STREQ(exceptionName(known.code), known.name) << std::hex << known.code;
  // Codes outside the table: 0, which ends the program's table, an application's own code, the
  // debug text notification (never reported, but named all the same) and a neighbour of a known code.
  for (uint32_t other : {0u, 0xE0000001u, 0x40010006u, 0xC0000004u})
    EXPECT_STREQ(exceptionName(other), UNKNOWN_EXCEPTION) << std::hex << other;
}

TEST(CrashRecord, SeparatorIsSixtyDashesAndAnEmptyLine) {
  EXPECT_EQ(std::string(CRASH_RECORD_SEPARATOR), std::string(60, '-') + "\r\n\r\n");
}

// The longest name with every number at its widest stays within the stated 304 characters.
TEST(CrashRecord, LongestRecordFitsItsBound) {
  CrashFacts facts = factsFor(0xC0000025u, 1, 4294967295u, 2);
  EXPECT_LE(record(facts).size(), 304u);
}

}  // namespace
