#pragma once
// Whose an exception is, judged where it was raised.
//
// Code of other modules in the process raises exceptions and handles them itself as a matter of
// course: a system function that tests a pointer by touching it (IsBadReadPtr, lstrlenA), input
// methods, accessibility and hook DLLs, the clipboard and shell components. Such an exception is
// none of the program's business unless nobody handles it. The program's own code handles none:
// an exception raised there is a fault of the program. So is one raised outside every module
// (where a call through a damaged pointer lands), and a stack overflow on the program's thread,
// wherever it struck (it leaves the thread unable to go on).
#include <windows.h>

// Notes the program's module and the thread that runs the dialog; called once at start-up, on it.
void noteTheProgram();

// True if the exception, raised on the calling thread, is the program's fault by the rules above.
// Takes no lock and nothing from the heap: it runs for every exception of the process, in its
// first handler.
bool raisedByTheProgram(const EXCEPTION_RECORD& exception);
