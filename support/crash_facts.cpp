#include "support/crash_facts.h"

CrashFacts crashFactsOf(const EXCEPTION_RECORD& exception, const CONTEXT& context) {
  CrashFacts facts{};
  facts.address = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(exception.ExceptionAddress));
  facts.code = exception.ExceptionCode;
  facts.flags = exception.ExceptionFlags;
  facts.parameterCount = exception.NumberParameters;
  // Read whatever NumberParameters says: the record's access word comes from this slot always.
  facts.firstParameter = static_cast<uint32_t>(exception.ExceptionInformation[0]);
#ifdef _WIN64
  facts.eax = static_cast<uint32_t>(context.Rax);
  facts.ebx = static_cast<uint32_t>(context.Rbx);
  facts.ecx = static_cast<uint32_t>(context.Rcx);
  facts.edx = static_cast<uint32_t>(context.Rdx);
  facts.esp = static_cast<uint32_t>(context.Rsp);
  facts.ebp = static_cast<uint32_t>(context.Rbp);
  facts.esi = static_cast<uint32_t>(context.Rsi);
  facts.edi = static_cast<uint32_t>(context.Rdi);
#else
  facts.eax = context.Eax;
  facts.ebx = context.Ebx;
  facts.ecx = context.Ecx;
  facts.edx = context.Edx;
  facts.esp = context.Esp;
  facts.ebp = context.Ebp;
  facts.esi = context.Esi;
  facts.edi = context.Edi;
#endif
  return facts;
}
