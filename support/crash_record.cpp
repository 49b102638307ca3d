#include "support/crash_record.h"

namespace {
struct ExceptionNameEntry {
  uint32_t code;
  const char* name;
};

// Searched in this order; the closing entry's code 0 ends the search, so 0 is "UNKNOWN" too.
constexpr ExceptionNameEntry EXCEPTION_NAMES[] = {
    {0xC0000005u, "ACCESS VIOLATION"},
    {0xC000008Cu, "ARRAY BOUNDS EXCEEDED"},
    {0x80000003u, "BREAKPOINT"},
    {0x80000002u, "DATATYPE MISALIGNMENT"},
    {0xC000008Du, "FLOAT DENORMAL OPERAND"},
    {0xC000008Eu, "FLOAT DIVIDE BY ZERO"},
    {0xC000008Fu, "FLOAT INEXACT RESULT"},
    {0xC0000090u, "FLOAT INVALID OPERATION"},
    {0xC0000091u, "FLOAT OVERFLOW"},
    {0xC0000092u, "FLOAT STACK CHECK"},
    {0xC0000093u, "FLOAT UNDERFLOW"},
    {0x80000001u, "GUARD PAGE VIOLATION"},
    {0xC000001Du, "ILLEGAL INSTRUCTION"},
    {0xC0000006u, "IN PAGE ERROR"},
    {0xC0000094u, "INTEGER DIVIDE BY ZERO"},
    {0xC0000095u, "INTEGER OVERFLOW"},
    {0xC0000026u, "INVALID DISPOSITION"},
    {0xC0000008u, "INVALID HANDLE"},
    {0xC0000025u, "NONCONTINUABLE EXCEPTION"},
    {0xC0000096u, "PRIVILEGED_INSTRUCTION"},
    {0x80000004u, "SINGLE STEP"},
    {0xC00000FDu, "STACK OVERFLOW"},
    {0x80000029u, "UNWIND CONSOLIDATE"},
    {0u, "UNKNOWN"},
};

constexpr uint32_t EXCEPTION_NONCONTINUABLE = 0x1u;
constexpr uint32_t ACCESS_READ = 0, ACCESS_WRITE = 1;

// Builds the record piece by piece, the way "%s", "%08X" and "%u" would print each piece. The
// record is far shorter than the buffer (at most 304 characters), so no piece can overrun it.
class RecordWriter {
 public:
  explicit RecordWriter(char* out) : out_(out) {}

  RecordWriter& text(const char* s) {
    while (*s != '\0') out_[length_++] = *s++;
    return *this;
  }

  // Eight upper-case hexadecimal digits with leading zeros, and the "h" that marks them.
  RecordWriter& hex(uint32_t value) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    for (int shift = 28; shift >= 0; shift -= 4) out_[length_++] = DIGITS[(value >> shift) & 0xFu];
    out_[length_++] = 'h';
    return *this;
  }

  RecordWriter& decimal(uint32_t value) {
    char reversed[10];
    unsigned count = 0;
    do {
      reversed[count++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0);
    while (count != 0) out_[length_++] = reversed[--count];
    return *this;
  }

  unsigned finish() {
    out_[length_] = '\0';
    return length_;
  }

 private:
  char* out_;
  unsigned length_ = 0;
};

const char* accessWord(uint32_t firstParameter) {
  if (firstParameter == ACCESS_READ) return "read";
  if (firstParameter == ACCESS_WRITE) return "write";
  return "other";
}
}  // namespace

const char CRASH_RECORD_SEPARATOR[] =
    "------------------------------------------------------------\r\n\r\n";

const char* exceptionName(uint32_t code) {
  const ExceptionNameEntry* entry = EXCEPTION_NAMES;
  while (entry->code != 0 && entry->code != code) ++entry;
  return entry->name;
}

unsigned formatCrashRecord(const CrashFacts& facts, char* out) {
  RecordWriter record(out);
  record.text("Exception addr: ").hex(facts.address).text("\r\n");
  record.text("Exception code: ").hex(facts.code).text(" = ").text(exceptionName(facts.code)).text("\r\n\r\n");
  record.text("Information:\r\n");
  record.text("Continuable = ").text((facts.flags & EXCEPTION_NONCONTINUABLE) == 0 ? "true" : "false");
  record.text(", NumberParameters = ").decimal(facts.parameterCount);
  record.text(", ReadWrite = ").text(accessWord(facts.firstParameter)).text("\r\n\r\n");
  record.text("Registers:\r\n");
  record.text("EAX=").hex(facts.eax).text(", EBX=").hex(facts.ebx);
  record.text(", ECX=").hex(facts.ecx).text(", EDX=").hex(facts.edx).text("\r\n");
  record.text("ESP=").hex(facts.esp).text(", EBP=").hex(facts.ebp);
  record.text(", ESI=").hex(facts.esi).text(", EDI=").hex(facts.edi).text("\r\n\r\n");
  return record.finish();
}
