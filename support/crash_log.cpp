#include "support/crash_log.h"
#include <windows.h>
#include <winternl.h>
#include "support/crash_record.h"
#include "support/module_path.h"

namespace {
constexpr wchar_t LOG_SUFFIX[] = L"_errors.log";

// CreateFileW turns the name into the system's own form on every call, in a buffer from the process
// heap. That form is made here once, with ntdll's own conversion, and the log is opened with
// NtCreateFile, which takes it as it is: no heap at the time of the crash.
using DosPathToNtPath = BOOLEAN(NTAPI*)(PCWSTR, PUNICODE_STRING, PCWSTR*, void*);
using CreateFileNative = NTSTATUS(NTAPI*)(PHANDLE, ACCESS_MASK, POBJECT_ATTRIBUTES, PIO_STATUS_BLOCK, PLARGE_INTEGER,
                                          ULONG, ULONG, ULONG, ULONG, PVOID, ULONG);
CreateFileNative createFileNative;
UNICODE_STRING logName;  // its buffer comes from the heap at start-up and is kept

template <typename Function>
Function ntdllFunction(const char* name) {
  // A function pointer from GetProcAddress passes through the one type that converts freely.
  return reinterpret_cast<Function>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("ntdll.dll"), name)));
}

// What CreateFileW does to a name and its options, taken over for the log: write access with the
// rights the system adds, opened or created, read sharing.
constexpr ACCESS_MASK LOG_ACCESS = GENERIC_WRITE | SYNCHRONIZE | FILE_READ_ATTRIBUTES;
constexpr ULONG LOG_OPTIONS = FILE_NON_DIRECTORY_FILE | FILE_SYNCHRONOUS_IO_NONALERT;
}  // namespace

void prepareCrashLog() {
  const wchar_t* program = modulePath();
  auto toNtPath = ntdllFunction<DosPathToNtPath>("RtlDosPathNameToNtPathName_U");
  createFileNative = ntdllFunction<CreateFileNative>("NtCreateFile");
  if (!program || !toNtPath || !createFileNative) return;
  // The log's name: the program's UTF-16 path, however long, with the suffix appended.
  const int programLength = lstrlenW(program);
  HANDLE heap = GetProcessHeap();
  auto* name = static_cast<wchar_t*>(HeapAlloc(heap, 0, programLength * sizeof(wchar_t) + sizeof LOG_SUFFIX));
  if (!name) return;
  CopyMemory(name, program, programLength * sizeof(wchar_t));
  CopyMemory(name + programLength, LOG_SUFFIX, sizeof LOG_SUFFIX);
  if (!toNtPath(name, &logName, nullptr, nullptr)) logName = UNICODE_STRING{};
  HeapFree(heap, 0, name);
}

void appendToCrashLog(const char* record, unsigned length) {
  if (!logName.Buffer) return;
  OBJECT_ATTRIBUTES attributes;
  InitializeObjectAttributes(&attributes, &logName, OBJ_CASE_INSENSITIVE, nullptr, nullptr);
  IO_STATUS_BLOCK status;
  HANDLE log;
  if (!NT_SUCCESS(createFileNative(&log, LOG_ACCESS, &attributes, &status, nullptr, FILE_ATTRIBUTE_NORMAL,
                                   FILE_SHARE_READ, FILE_OPEN_IF, LOG_OPTIONS, nullptr, 0)))
    return;
  DWORD written;
  if (SetFilePointer(log, 0, nullptr, FILE_END) != 0)
    WriteFile(log, CRASH_RECORD_SEPARATOR, lstrlenA(CRASH_RECORD_SEPARATOR), &written, nullptr);
  WriteFile(log, record, length, &written, nullptr);
  CloseHandle(log);
}
