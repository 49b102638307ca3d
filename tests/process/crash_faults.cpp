#include "tests/process/crash_faults.h"
#include <utility>
#include "tests/process/program_code.h"

namespace {
// A case with what its record must say.
FaultCase recordOf(std::string what, Trigger trigger, DWORD code, std::string name,
                   std::optional<uint32_t> parameterCount, std::string readWrite) {
  FaultCase fault;
  fault.what = std::move(what);
  fault.trigger = trigger;
  fault.code = code;
  fault.name = std::move(name);
  fault.parameterCount = parameterCount;
  fault.readWrite = std::move(readWrite);
  return fault;
}
}  // namespace

FaultCase instructionCase(std::string what, InstructionFault instruction, DWORD code, std::string name,
                          std::optional<uint32_t> parameterCount, std::string readWrite) {
  FaultCase fault = recordOf(std::move(what), Trigger::Instruction, code, std::move(name), parameterCount,
                             std::move(readWrite));
  fault.instruction = instruction;
  return fault;
}

const std::vector<FaultCase>& instructionFaults() {
  static const std::vector<FaultCase> table = {
      instructionCase("read from address 0", InstructionFault::ReadNull, EXCEPTION_ACCESS_VIOLATION,
                      "ACCESS VIOLATION", 2, "read"),
      instructionCase("write to address 0", InstructionFault::WriteNull, EXCEPTION_ACCESS_VIOLATION,
                      "ACCESS VIOLATION", 2, "write"),
      // No parameters: the access word comes from whatever the first slot holds.
      instructionCase("integer division by zero", InstructionFault::DivideByZero, EXCEPTION_INT_DIVIDE_BY_ZERO,
                      "INTEGER DIVIDE BY ZERO", 0, ""),
      instructionCase("int3", InstructionFault::Breakpoint, EXCEPTION_BREAKPOINT, "BREAKPOINT", 1, "read"),
      instructionCase("ud2", InstructionFault::IllegalInstruction, EXCEPTION_ILLEGAL_INSTRUCTION,
                      "ILLEGAL INSTRUCTION", 0, ""),
      instructionCase("hlt outside the kernel", InstructionFault::PrivilegedInstruction,
                      EXCEPTION_PRIV_INSTRUCTION, "PRIVILEGED_INSTRUCTION", 0, ""),
      // Reported as it is, not as a second fault of a report that ran out of stack too.
      instructionCase("a recursion without end", InstructionFault::StackOverflow, EXCEPTION_STACK_OVERFLOW,
                      "STACK OVERFLOW", 2, "write"),
  };
  return table;
}

// Starting to run where nothing may run: an access violation whose first parameter is 8 (an
// execution), which the record calls "other".
FaultCase executeCase(std::string what, Trigger trigger) {
  FaultCase fault;
  fault.what = std::move(what);
  fault.trigger = trigger;
  fault.code = EXCEPTION_ACCESS_VIOLATION;
  fault.name = "ACCESS VIOLATION";
  fault.parameterCount = 2;
  fault.readWrite = "other";
  return fault;
}

FaultCase onDialogThread(FaultCase fault) {
  fault.what += ", on the dialog's thread";
  fault.onDialogThread = true;
  return fault;
}

FaultCase stoppedAnywhere(FaultCase fault) {
  fault.what += ", on the dialog's thread stopped from outside";
  fault.stoppedFromOutside = true;
  fault.boxMayBeMissing = true;
  return fault;
}

FaultCase onDamagedHeap(FaultCase fault, HeapDamage damage, const std::string& how) {
  fault.what += ", " + how;
  fault.heapDamage = damage;
  fault.boxMayBeMissing = true;
  return fault;
}

FaultCase holdingTheHeapLock(FaultCase fault) {
  fault.what += ", holding the heap's lock";
  fault.heapDamage = HeapDamage::LockHeld;
  return fault;
}

FaultCase gated(FaultCase fault) {
  fault.gated = true;
  return fault;
}

FaultCase raisedCase(std::string what, DWORD code, DWORD flags, std::vector<ULONG_PTR> parameters, bool laterHandler,
                     std::string name, std::string readWrite) {
  FaultCase fault;
  fault.what = std::move(what);
  fault.trigger = Trigger::RaiseException;
  fault.raisedFlags = flags;
  fault.laterHandler = laterHandler;
  fault.code = code;
  fault.name = std::move(name);
  fault.continuable = (flags & EXCEPTION_NONCONTINUABLE) == 0;
  fault.parameterCount = static_cast<uint32_t>(parameters.size());
  fault.raisedParameters = std::move(parameters);
  fault.readWrite = std::move(readWrite);
  return fault;
}

FaultCase programCodeCase(std::string what, std::vector<uint8_t> instruction, bool laterHandler, DWORD code,
                          std::string name, std::optional<uint32_t> parameterCount, std::string readWrite) {
  FaultCase fault = recordOf(std::move(what), Trigger::ProgramCode, code, std::move(name), parameterCount,
                             std::move(readWrite));
  fault.programBytes = std::move(instruction);
  fault.laterHandler = laterHandler;
  return fault;
}

FaultCase systemCallCase(std::string what, std::string dll, std::string function, std::vector<uintptr_t> arguments,
                         DWORD code, std::string name, std::optional<uint32_t> parameterCount, std::string readWrite) {
  FaultCase fault = recordOf(std::move(what), Trigger::SystemCall, code, std::move(name), parameterCount,
                             std::move(readWrite));
  fault.systemDll = std::move(dll);
  fault.systemFunction = std::move(function);
  fault.systemArguments = std::move(arguments);
  return fault;
}

FaultCase withLaterHandler(FaultCase fault) {
  fault.what += ", a later handler would continue it";
  fault.laterHandler = true;
  return fault;
}

bool runFromWindowProcedure(HWND dialog, const RemoteBlock& page, uintptr_t start, bool send, LRESULT* result) {
  constexpr int HEX_EDIT_ID = 106;  // numvue.exe's HEX edit, whose messages its filter procedure sees first
  HWND edit = dialog ? GetDlgItem(dialog, HEX_EDIT_ID) : nullptr;
  if (!edit) return false;
  const auto standard = static_cast<uintptr_t>(GetWindowLongPtrA(edit, GWLP_USERDATA));
  if (!standard || !page.write(PROCEDURE_OFFSET, onMessage(FAULT_MESSAGE, start, standard))) return false;
  SetWindowLongPtrA(edit, GWLP_USERDATA, static_cast<LONG_PTR>(page.at(PROCEDURE_OFFSET)));
  if (!send) return SendNotifyMessageA(edit, FAULT_MESSAGE, 0, 0) != 0;
  DWORD_PTR answer = 0;
  const bool answered = SendMessageTimeoutA(edit, FAULT_MESSAGE, 0, 0, SMTO_NORMAL, 10000, &answer) != 0;
  if (result) *result = static_cast<LRESULT>(answer);
  return answered;
}

namespace {
DWORD protectionFor(Trigger trigger) {
  return trigger == Trigger::ExecuteReadWritePage ? PAGE_READWRITE : PAGE_EXECUTE_READWRITE;
}

// Returns at once should the page ever run after all, so that the thread ends without a fault.
std::vector<uint8_t> returnInstruction() {
#ifdef _WIN64
  return {0xC3};  // ret
#else
  return {0xC2, 0x04, 0x00};  // ret 4
#endif
}
}  // namespace

InjectedFault::InjectedFault(HANDLE process, const FaultCase& fault, HWND dialog)
    : fault_(fault), page_(process, CODE_PAGE_SIZE, protectionFor(fault.trigger)) {
  if (!page_.valid()) {
    failure_ = "VirtualAllocEx failed";
    return;
  }
  uintptr_t start = page_.address();
  bool written = false;
  switch (fault.trigger) {
    case Trigger::Instruction: {
      const FaultProgram program = instructionFault(fault.instruction, page_.address(), fault.heapDamage, fault.gated,
                                                    fault.laterHandler);
      written = page_.write(0, program.code) && page_.write(ZERO_OFFSET, std::vector<uint8_t>(4, 0)) &&
                page_.write(LATER_HANDLER_OFFSET, continuingHandler());
      address_ = static_cast<uint32_t>(page_.at(program.faultOffset));
      registersLoaded_ = true;
      break;
    }
    case Trigger::ProgramCode: {
      const uintptr_t target = findInProgramCode(process, fault.programBytes);
      if (!target) {
        failure_ = "the instruction is nowhere in numvue.exe's code";
        return;
      }
      written = page_.write(0, jumpInto(page_.address(), target, fault.laterHandler).code) &&
                page_.write(LATER_HANDLER_OFFSET, continuingHandler());
      address_ = static_cast<uint32_t>(target);
      registersLoaded_ = true;
      break;
    }
    case Trigger::SystemCall: {
      const uintptr_t function = systemFunction(fault.systemDll.c_str(), fault.systemFunction.c_str());
      if (!function) {
        failure_ = fault.systemDll + "!" + fault.systemFunction + " is not there";
        return;
      }
      // As a thread procedure or, on the dialog's thread, as a window procedure.
      written = page_.write(0, callWith(function, fault.systemArguments, fault.onDialogThread ? 16 : 4));
      break;
    }
    case Trigger::ExecuteReadWritePage:
      written = page_.write(0, returnInstruction());
      address_ = static_cast<uint32_t>(start);
      break;
    case Trigger::ExecuteUnmapped:
      written = isUnmapped(process, UNMAPPED_ADDRESS);
      if (!written) failure_ = "the address meant to be unmapped is in use";
      start = UNMAPPED_ADDRESS;
      address_ = static_cast<uint32_t>(start);
      break;
    case Trigger::RaiseException: {
      const std::vector<ULONG_PTR>& parameters = fault.raisedParameters;
      written = page_.write(0, raiseException(page_.address(), fault.code, fault.raisedFlags,
                                              static_cast<DWORD>(parameters.size()), fault.laterHandler)) &&
                page_.write(LATER_HANDLER_OFFSET, continuingHandler()) &&
                (parameters.empty() || page_.write(ARGUMENTS_OFFSET, parameters.data(), parameters.size() * sizeof(ULONG_PTR)));
      break;
    }
  }
  if (!written) {
    if (failure_.empty()) failure_ = "WriteProcessMemory failed";
    return;
  }
  if (fault.stoppedFromOutside) {
    started_ = redirectThread(GetWindowThreadProcessId(dialog, nullptr), start);
    if (!started_) failure_ = "the dialog's thread could not be redirected";
    return;
  }
  if (fault.onDialogThread) {
    started_ = runFromWindowProcedure(dialog, page_, start);
    if (!started_) failure_ = "the dialog's HEX edit could not be given the fault as its standard procedure";
    return;
  }
  HANDLE thread = startRemoteThread(process, start);
  started_ = thread != nullptr;
  if (thread) CloseHandle(thread);
  else failure_ = "CreateRemoteThread failed";
}

bool InjectedFault::waitingAtGate() const {
  uint32_t waiting = 0;
  return page_.read(AT_GATE_OFFSET, &waiting, sizeof waiting) && waiting == 1;
}

void InjectedFault::openGate() const {
  const uint32_t open = 1;
  page_.write(GATE_OFFSET, &open, sizeof open);
}

bool InjectedFault::heapLockHeld() const {
  uint32_t held = 0;
  return page_.read(LOCK_HELD_OFFSET, &held, sizeof held) && held == 1;
}

ExpectedRecord InjectedFault::expectedRecord() const {
  ExpectedRecord record;
  record.address = address_;
  record.code = fault_.code;
  record.name = fault_.name;
  record.continuable = fault_.continuable;
  record.parameterCount = fault_.parameterCount;
  record.readWrite = fault_.readWrite;
  if (registersLoaded_) {
    record.registers = LOADED_REGISTERS;
    uintptr_t stackPointer = 0;
    if (page_.read(STACK_SLOT_OFFSET, &stackPointer, sizeof stackPointer)) record.esp = static_cast<uint32_t>(stackPointer);
  }
  return record;
}
