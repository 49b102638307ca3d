#pragma once
// The faults that the crash tests raise inside a running numvue.exe, and what the crash record of
// each must say.
#include <windows.h>
#include <optional>
#include <string>
#include <vector>
#include "tests/process/crash_record_lines.h"
#include "tests/process/fault_code.h"
#include "tests/process/remote_code.h"

enum class Trigger {
  Instruction,           // one faulting instruction, after loading known register values
  ExecuteReadWritePage,  // a thread that starts in committed memory that is not executable
  ExecuteUnmapped,       // a thread that starts where nothing is mapped
  RaiseException,        // kernel32!RaiseException with chosen code, flags and parameters
  ProgramCode,           // an instruction of numvue.exe's own, after loading known register values
  SystemCall,            // a function of a system DLL, called with the arguments given
};

struct FaultCase {
  std::string what;
  Trigger trigger = Trigger::Instruction;
  InstructionFault instruction = InstructionFault::ReadNull;
  DWORD raisedFlags = 0;
  std::vector<ULONG_PTR> raisedParameters;
  bool laterHandler = false;  // a last vectored handler would have continued the exception
  std::vector<uint8_t> programBytes;  // ProgramCode: the instruction, found in numvue.exe's code
  std::string systemDll, systemFunction;  // SystemCall: the function
  std::vector<uintptr_t> systemArguments;  // and its arguments
  // The fault is raised on the dialog's own thread, from one of its window procedures, instead of on
  // a thread of its own.
  bool onDialogThread = false;
  // The fault is raised on the dialog's thread stopped from outside wherever it is and sent on to the
  // fault, as a debugger or an injected DLL can do.
  bool stoppedFromOutside = false;
  HeapDamage heapDamage = HeapDamage::None;  // done just before an instruction fault
  bool gated = false;  // an instruction fault waits for InjectedFault::openGate() (after any heap damage)
  // The box needs the process heap inside the system (under Wine the box faults on a dead heap):
  // the record must then be in the log, and the exit code right, with or without the box.
  bool boxMayBeMissing = false;
  // What the record says. The code is also the process's exit code.
  DWORD code = 0;
  std::string name;
  bool continuable = true;
  std::optional<uint32_t> parameterCount;
  std::string readWrite;  // "" when the first parameter is left to chance
};

FaultCase instructionCase(std::string what, InstructionFault instruction, DWORD code, std::string name,
                          std::optional<uint32_t> parameterCount, std::string readWrite);
FaultCase executeCase(std::string what, Trigger trigger);
// Every instruction fault on a thread of its own, with what its record must say on Windows: read
// and write at address 0, integer division by zero, int3, ud2, hlt and a recursion without end,
// in that order.
const std::vector<FaultCase>& instructionFaults();
// The same fault on the dialog's own thread.
FaultCase onDialogThread(FaultCase fault);
// On the dialog's thread stopped from outside wherever it is. That may be inside the system's own
// code holding a lock that every window of the process needs (measured under Wine 8: inside Xlib,
// whose lock the box's first drawing then waits for, on whichever thread the box is made), so
// the box may not come; the record and the code must.
FaultCase stoppedAnywhere(FaultCase fault);
// The same instruction fault just after the process heap was damaged.
FaultCase onDamagedHeap(FaultCase fault, HeapDamage damage, const std::string& how);
// The same instruction fault by a thread that holds the process heap's lock, taken just before.
FaultCase holdingTheHeapLock(FaultCase fault);
// The same instruction fault, raised only once the test opens its gate.
FaultCase gated(FaultCase fault);
FaultCase raisedCase(std::string what, DWORD code, DWORD flags, std::vector<ULONG_PTR> parameters, bool laterHandler,
                     std::string name, std::string readWrite);
// An instruction of numvue.exe's own (program_code.h) run with LOADED_REGISTERS.
FaultCase programCodeCase(std::string what, std::vector<uint8_t> instruction, bool laterHandler, DWORD code,
                          std::string name, std::optional<uint32_t> parameterCount, std::string readWrite);
// dll!function(arguments...); the record, if one comes, is that of an access violation inside it,
// unless the function is RaiseException (code given then).
FaultCase systemCallCase(std::string what, std::string dll, std::string function, std::vector<uintptr_t> arguments,
                         DWORD code = EXCEPTION_ACCESS_VIOLATION, std::string name = "ACCESS VIOLATION",
                         std::optional<uint32_t> parameterCount = 2, std::string readWrite = "read");
// The same instruction fault, with a last vectored handler that would continue it.
FaultCase withLaterHandler(FaultCase fault);

// A message that a fault on the dialog's thread waits for.
constexpr UINT FAULT_MESSAGE = WM_APP + 0x2A;

// Has the dialog's thread run the code at `start` from the program's own window procedure. The
// HEX edit's filter procedure hands every message that it does not handle itself to the edit's
// standard procedure, whose address the edit keeps in its GWLP_USERDATA slot: that slot is given a
// procedure (at PROCEDURE_OFFSET in the page) that runs `start` for FAULT_MESSAGE and hands every
// other message on as before, and FAULT_MESSAGE is sent to the edit, without waiting for it
// (SendNotifyMessage) or, when `send`, waiting for its result. The dialog's thread then runs the
// code while it runs the program's window procedure, as code of the program's own would run, and
// as a message sent from another process comes: called back from the system while the thread
// waits for messages, where 64-bit Windows and Wine drop an exception that nobody handled
// (fault_barrier.h). (Stopping the thread from outside and setting
// its next instruction instead may stop it anywhere, also inside Wine's own code holding Wine's
// locks: measured under Wine 8, now and then inside Xlib with its display lock held, and a report's
// box on that thread then waited for that lock for ever.) Returns false if it could not.
bool runFromWindowProcedure(HWND dialog, const RemoteBlock& page, uintptr_t start, bool send = false,
                            LRESULT* result = nullptr);

// A fault raised in a process: what it knows of the record to come.
class InjectedFault {
 public:
  // Writes what the fault needs into the process and starts the thread that faults there, or (a
  // fault on the dialog's thread) has the dialog's thread run it from a window procedure
  // (runFromWindowProcedure).
  InjectedFault(HANDLE process, const FaultCase& fault, HWND dialog = nullptr);
  bool started() const { return started_; }
  const std::string& failure() const { return failure_; }
  // Call while the process is still there (its crash box open): the stack pointer is read from it.
  ExpectedRecord expectedRecord() const;
  // A gated fault waits at its gate, or goes on to its fault.
  bool waitingAtGate() const;
  void openGate() const;
  // A fault holding the heap's lock has taken it.
  bool heapLockHeld() const;

 private:
  FaultCase fault_;
  RemoteBlock page_;
  bool started_ = false;
  std::string failure_;
  std::optional<uint32_t> address_;
  bool registersLoaded_ = false;
};
