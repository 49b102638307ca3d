#pragma once
// What this platform delivers for a hardware fault, as the smallest program that raises it sees it
// (tests/fault_probe). Windows delivers each fault as the crash tests' table says; an emulator may
// not (qemu's user mode gives a read from address 0 to 32-bit Wine as ILLEGAL INSTRUCTION). The
// crash tests then hold numvue.exe to what the platform delivered, and say so.
#include <windows.h>
#include <cstdint>
#include <optional>
#include "tests/process/crash_faults.h"

struct DeliveredFault {
  DWORD code;
  uint32_t parameterCount;
  uint32_t firstParameter;
  long addressDistance;  // from the faulting instruction to the address the exception names
};

// Runs fault_probe.exe (beside this test program) for the fault, once per fault kind; nothing for
// faults raised in software or when the probe gives no answer.
std::optional<DeliveredFault> deliveredFault(const FaultCase& fault);

// The case as this platform delivers it: the table's case itself where the probe agrees with it,
// else one that expects the delivered code, name and parameters (and says so on the output).
FaultCase asDeliveredHere(const FaultCase& fault, long* addressDistance);
