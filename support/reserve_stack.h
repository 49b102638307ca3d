#pragma once
// A stack kept aside for a thread that has run its own stack out: the exception handler moves the
// thread onto it, and the thread goes on there with a function of the handler's choice.
#include <windows.h>

// Commits the reserve at start-up, while memory can still be had; its pages take no memory until
// touched. One thread at most ever runs on it: the crash reporter reports one fault per process.
void prepareReserveStack();

// Sets the context so that, continued, its thread calls function on the reserve, with nothing to
// return to. False if there is no reserve.
bool continueOnReserveStack(CONTEXT& context, void (*function)());
