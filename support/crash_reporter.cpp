#include "support/crash_reporter.h"
#include "support/crash_facts.h"
#include "support/crash_log.h"
#include "support/crash_record.h"
#include "support/fault_origin.h"
#include "support/report_end.h"
#include "support/reserve_stack.h"

namespace {
// Raised by OutputDebugStringA/W: not faults, execution goes on where they were raised.
constexpr DWORD DEBUG_PRINT = 0x40010006, DEBUG_PRINT_WIDE = 0x4001000A;
constexpr char CAPTION[] = "Critical error";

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
  recordDone();
  // The exception code is the exit code, as the system makes it for an unhandled exception, so that
  // whatever started the program sees that it failed. The process ends as the box goes away
  // (report_end.h), or here if the system could not make the box at all.
  watchTheBox();
  MessageBoxA(nullptr, record, CAPTION, MB_ICONERROR | MB_TOPMOST);
  endProcessNow(facts.code);
}

// A thread that has run its stack out is left with the few pages the system keeps for its
// exception handling: not enough for the file and the box. It goes on on a stack kept for this and
// reports there, as the same thread: on the dialog's thread the box then runs the dialog's messages,
// as for any other fault there.
CrashFacts overflowFacts;

__attribute__((noreturn)) void reportOverflow() { report(overflowFacts); }

// First of all the process's handlers, before any frame of the faulting thread is asked.
LONG CALLBACK firstHandler(EXCEPTION_POINTERS* pointers) {
  const EXCEPTION_RECORD& exception = *pointers->ExceptionRecord;
  if (exception.ExceptionCode == DEBUG_PRINT || exception.ExceptionCode == DEBUG_PRINT_WIDE)
    return EXCEPTION_CONTINUE_EXECUTION;
  if (reportingThread != GetCurrentThreadId() && !raisedByTheProgram(exception)) return EXCEPTION_CONTINUE_SEARCH;
  return reportFault(pointers);
}

// Last: an exception that has reached the top of its thread with nobody to handle it.
LONG WINAPI lastFilter(EXCEPTION_POINTERS* pointers) { return reportFault(pointers); }
}  // namespace

LONG reportFault(EXCEPTION_POINTERS* pointers) {
  if (reportingThread == GetCurrentThreadId()) endProcessNow(reportedCode);
  takeTheReportOrWait();
  const CrashFacts facts = crashFactsOf(*pointers->ExceptionRecord, *pointers->ContextRecord);
  armReportEnd(facts.code);
  if (facts.code == EXCEPTION_STACK_OVERFLOW) {
    overflowFacts = facts;
    if (continueOnReserveStack(*pointers->ContextRecord, reportOverflow)) return EXCEPTION_CONTINUE_EXECUTION;
  }
  report(facts);
}

void installCrashReporter() {
  noteTheProgram();
  AddVectoredExceptionHandler(1, firstHandler);
  // Replaces the filter of the C runtime's start-up code, which would raise a signal instead.
  SetUnhandledExceptionFilter(lastFilter);
  prepareCrashLog();
  prepareReserveStack();
  prepareReportEnd();
}
