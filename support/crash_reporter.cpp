#include "support/crash_reporter.h"
#include <windows.h>
#include "support/crash_record.h"
#include "support/module_path.h"

namespace {
// Raised by OutputDebugStringA/W: not faults, execution goes on where they were raised.
constexpr DWORD DEBUG_PRINT = 0x40010006, DEBUG_PRINT_WIDE = 0x4001000A;
constexpr char LOG_SUFFIX[] = "_errors.log";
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

// Appends the record to the log, with a separator in front unless the log is empty.
void appendToLog(const char* text, DWORD length) {
  const char* program = modulePath();
  if (!program) return;
  // Sized from the program's path, however long: the log's name is never cut short.
  int programLength = lstrlenA(program);
  auto* logPath = static_cast<char*>(HeapAlloc(GetProcessHeap(), 0, programLength + sizeof LOG_SUFFIX));
  if (!logPath) return;
  CopyMemory(logPath, program, programLength);
  CopyMemory(logPath + programLength, LOG_SUFFIX, sizeof LOG_SUFFIX);
  HANDLE log = CreateFileA(logPath, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (log == INVALID_HANDLE_VALUE) return;
  DWORD written;
  if (SetFilePointer(log, 0, nullptr, FILE_END) != 0)
    WriteFile(log, CRASH_RECORD_SEPARATOR, lstrlenA(CRASH_RECORD_SEPARATOR), &written, nullptr);
  WriteFile(log, text, length, &written, nullptr);
  CloseHandle(log);
}

LONG CALLBACK crashHandler(EXCEPTION_POINTERS* pointers) {
  DWORD code = pointers->ExceptionRecord->ExceptionCode;
  if (code == DEBUG_PRINT || code == DEBUG_PRINT_WIDE) return EXCEPTION_CONTINUE_EXECUTION;
  char record[CRASH_RECORD_SIZE];
  unsigned length = formatCrashRecord(factsOf(pointers), record);
  appendToLog(record, length);
  MessageBoxA(nullptr, record, CAPTION, MB_ICONERROR | MB_TOPMOST);
  // The exception code as the exit code, as the system does for an unhandled exception, so that
  // whatever started the program sees that it failed.
  ExitProcess(code);
}
}  // namespace

void installCrashReporter() { AddVectoredExceptionHandler(1, crashHandler); }
