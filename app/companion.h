#pragma once
#include <windows.h>
#include <cstdint>
#include "app/command_line.h"

// Companion mode: a host program starts Numvue with the handle of its dialog window (argument 1)
// and optionally a value (argument 2), both decimal. Numvue copies three of the host's options,
// exchanges operands with the host's hexadecimal edits, and ends when the host window goes away.
//
// The host window's controls, by identifier:
constexpr int HOST_OPERAND1 = 100, HOST_OPERAND2 = 101, HOST_RESULT = 105;  // hexadecimal text
constexpr int HOST_SIGNED = 109, HOST_ALWAYS_ON_TOP = 111, HOST_SPLIT_BINARY = 121;  // check boxes

// The host window in companion mode, 0 in standalone mode.
extern HWND hostWindow;

// The process command line, split once and kept.
const ArgumentList& splitCommandLine();

// Companion start-up. Returns false when argument 1 names no window: the dialog must then end
// at once, unseen, without touching the settings file. Otherwise sets *initialValue.
bool startCompanion(const ArgumentList& arguments, uint32_t* initialValue);

void getOperand1();
void getOperand2();
void getResult();
void setOperand1();
void setOperand2();
