#include "tests/process/platform_faults.h"
#include <cstdio>
#include <map>
#include <string>
#include "tests/exception_names.h"
#include "tests/helpers/beside_this_program.h"

namespace {
const char* probeCase(const FaultCase& fault) {
  switch (fault.trigger) {
    case Trigger::ExecuteReadWritePage: return "execute-rw";
    case Trigger::ExecuteUnmapped: return "execute-unmapped";
    case Trigger::RaiseException: return nullptr;
    // Found in the program's code or a system DLL: no probe raises these (the tests that use them
    // do not run under an emulator).
    case Trigger::ProgramCode: return nullptr;
    case Trigger::SystemCall: return nullptr;
    case Trigger::Instruction: break;
  }
  switch (fault.instruction) {
    case InstructionFault::ReadNull: return "read-null";
    case InstructionFault::WriteNull: return "write-null";
    case InstructionFault::DivideByZero: return "divide-by-zero";
    case InstructionFault::Breakpoint: return "int3";
    case InstructionFault::IllegalInstruction: return "ud2";
    case InstructionFault::PrivilegedInstruction: return "hlt";
    case InstructionFault::StackOverflow: return "stack-overflow";
  }
  return nullptr;
}

// The first line that the probe prints.
std::string probeOutput(const char* which) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return {};
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION created{};
  std::string commandLine = "\"";
  commandLine.append(besideThisProgram("fault_probe.exe")).append("\" ").append(which);
  const BOOL started = CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                                      nullptr, &startup, &created);
  CloseHandle(writeEnd);
  std::string output;
  if (started) {
    char chunk[256];
    DWORD got = 0;
    while (ReadFile(readEnd, chunk, sizeof chunk, &got, nullptr) && got > 0) output.append(chunk, got);
    WaitForSingleObject(created.hProcess, 60000);
    CloseHandle(created.hThread);
    CloseHandle(created.hProcess);
  }
  CloseHandle(readEnd);
  return output.substr(0, output.find_first_of("\r\n"));
}
}  // namespace

std::optional<DeliveredFault> deliveredFault(const FaultCase& fault) {
  static std::map<std::string, std::optional<DeliveredFault>> seen;
  const char* which = probeCase(fault);
  if (which == nullptr) return std::nullopt;
  auto known = seen.find(which);
  if (known != seen.end()) return known->second;
  unsigned long code = 0, count = 0, first = 0, eax = 0;
  long distance = 0;
  std::optional<DeliveredFault> delivered;
  if (std::sscanf(probeOutput(which).c_str(), "%lx %lu %lu %ld %lx", &code, &count, &first, &distance, &eax) == 5)
    delivered = DeliveredFault{static_cast<DWORD>(code), static_cast<uint32_t>(count), static_cast<uint32_t>(first), distance};
  return seen[which] = delivered;
}

FaultCase asDeliveredHere(const FaultCase& fault, long* addressDistance) {
  *addressDistance = 0;
  const std::optional<DeliveredFault> delivered = deliveredFault(fault);
  if (!delivered) return fault;
  const bool sameCount = !fault.parameterCount || *fault.parameterCount == delivered->parameterCount;
  if (delivered->code == fault.code && sameCount && delivered->addressDistance == 0) return fault;
  FaultCase here = fault;
  here.code = delivered->code;
  here.name = expectedExceptionName(delivered->code);
  here.parameterCount = delivered->parameterCount;
  here.readWrite = delivered->parameterCount == 0 ? "" : delivered->firstParameter == 0 ? "read"
                   : delivered->firstParameter == 1                                   ? "write"
                                                                                      : "other";
  *addressDistance = delivered->addressDistance;
  std::printf("[ platform ] %s: delivered here as %08lX with %lu parameters, %ld bytes from the instruction "
              "(fault_probe %s)\n",
              fault.what.c_str(), static_cast<unsigned long>(here.code), static_cast<unsigned long>(delivered->parameterCount),
              delivered->addressDistance, probeCase(fault));
  return here;
}
