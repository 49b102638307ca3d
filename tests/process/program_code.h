#pragma once
// Instructions of numvue.exe's own code, found in the running program: a fault there is raised in
// the program's own module, as a fault of the program's is. Any byte of the code section can be
// jumped to and run as the start of an instruction, whatever instruction it belongs to.
#include <windows.h>
#include <cstdint>
#include <vector>

// The address in the process of the first place in its program's code section (".text") that holds
// these bytes, or 0 if there is none or the program cannot be read.
uintptr_t findInProgramCode(HANDLE process, const std::vector<uint8_t>& bytes);

// Instructions to look for. With LOADED_REGISTERS (fault_code.h) each faults: eax (rax) holds an
// address where nothing is mapped (in the 64-bit build not even a valid one).
extern const std::vector<uint8_t> BREAKPOINT_INSTRUCTION;  // int3
extern const std::vector<uint8_t> HALT_INSTRUCTION;        // hlt, privileged
extern const std::vector<uint8_t> READ_THROUGH_EAX;        // mov eax, [eax] (x86-64: [rax])
extern const std::vector<uint8_t> WRITE_THROUGH_EAX;       // mov [eax], edx (x86-64: [rax])
