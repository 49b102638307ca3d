#include "support/crash_reporter.h"
#include <windows.h>
#include "support/crash_record.h"
#include "support/crash_log.h"
#include "support/report_end.h"
#include "support/reserve_stack.h"

namespace {
// Raised by OutputDebugStringA/W: not faults, execution goes on where they were raised.
constexpr DWORD DEBUG_PRINT = 0x40010006, DEBUG_PRINT_WIDE = 0x4001000A;
constexpr char CAPTION[] = "Critical error";

CrashFacts factsOf(const EXCEPTION_POINTERS* pointers) {
  const EXCEPTION_RECORD& exception = *pointers->ExceptionRecord;
  const CONTEXT& context = *pointers->ContextRecord;
  // The record has room for 32-bit registers; a 64-bit build writes their low halves.
#ifdef _WIN64
  auto low = [](DWORD64 value) { return static_cast<uint32_t>(value); };
  return {low(reinterpret_cast<DWORD64>(exception.ExceptionAddress)), exception.ExceptionCode,
          exception.ExceptionFlags, exception.NumberParameters, low(exception.ExceptionInformation[0]),
          low(context.Rax), low(context.Rbx), low(context.Rcx), low(context.Rdx),
          low(context.Rsp), low(context.Rbp), low(context.Rsi), low(context.Rdi)};
#else
  return {reinterpret_cast<uint32_t>(exception.ExceptionAddress), exception.ExceptionCode,
          exception.ExceptionFlags, exception.NumberParameters, exception.ExceptionInformation[0],
          context.Eax, context.Ebx, context.Ecx, context.Edx, context.Esp, context.Ebp, context.Esi, context.Edi};
#endif
}

// A fault inside a report, such as a box that cannot be made on a damaged heap, would only fault
// again in a report of its own, without end. By then the first record is in the log, and the
// process ends at once with the first fault's code.
DWORD reportingThread;
DWORD reportedCode;

// One report per process: the first fault takes it. A fault on another thread meanwhile (often the
// same damage met elsewhere) would append a record of its own, maybe in the middle of the first,
// show a second box and end the process with its own code; that thread waits instead, until the
// first report ends the process.
LONG reportTaken;

void takeTheReportOrWait() {
  if (InterlockedExchange(&reportTaken, 1) == 0) return;
  for (;;) Sleep(INFINITE);
}

// Logs the record, shows it and ends the process. Never inlined: its record buffer and the calls
// below need far more stack than a thread that has run its stack out has left.
__attribute__((noinline, noreturn)) void report(const CrashFacts& facts) {
  reportingThread = GetCurrentThreadId();
  reportedCode = facts.code;
  char record[CRASH_RECORD_SIZE];
  unsigned length = formatCrashRecord(facts, record);
  appendToCrashLog(record, length);
  // The exception code is the exit code, as the system makes it for an unhandled exception, so that
  // whatever started the program sees that it failed. The process ends as the box goes away
  // (report_end.h), or here if the system could not make the box at all.
  watchTheBox();
  MessageBoxA(nullptr, record, CAPTION, MB_ICONERROR | MB_TOPMOST);
  endProcessNow(facts.code);
}

// A thread that has run its stack out is left with the few pages the system keeps for its
// exception handler: not enough for the file and the box. It goes on on a stack kept for this and
// reports there, as the same thread: on the dialog's thread the box then runs the dialog's messages,
// as for any other fault there.
CrashFacts overflowFacts;

__attribute__((noreturn)) void reportOverflow() { report(overflowFacts); }

LONG CALLBACK crashHandler(EXCEPTION_POINTERS* pointers) {
  DWORD code = pointers->ExceptionRecord->ExceptionCode;
  if (code == DEBUG_PRINT || code == DEBUG_PRINT_WIDE) return EXCEPTION_CONTINUE_EXECUTION;
  if (reportingThread == GetCurrentThreadId()) endProcessNow(reportedCode);
  takeTheReportOrWait();
  const CrashFacts facts = factsOf(pointers);
  armReportEnd(facts.code);
  if (code == EXCEPTION_STACK_OVERFLOW) {
    overflowFacts = facts;
    if (continueOnReserveStack(*pointers->ContextRecord, reportOverflow)) return EXCEPTION_CONTINUE_EXECUTION;
  }
  report(facts);
}
}  // namespace

void installCrashReporter() {
  AddVectoredExceptionHandler(1, crashHandler);
  prepareCrashLog();
  prepareReserveStack();
  prepareReportEnd();
}
