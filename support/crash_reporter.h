#pragma once
// The crash reporter: a fault of the program is appended to "<program path>_errors.log", shown in a
// "Critical error" message box, and ends the process with the exception code as its exit code. The
// report takes nothing from the heap (only the system's message box does), and a thread that has
// run its stack out reports on a stack kept for it. A box that does not appear in time, or stops
// handling its messages, ends the process with the code all the same (report_end.h).
//
// Which exceptions are faults of the program: those raised in its own code or outside every module,
// a stack overflow on its thread (fault_origin.h), and any exception that nobody handles: one that
// reaches the top of its thread (the unhandled-exception filter) or comes up unhandled into one of
// the program's window procedures (fault_barrier.h). Exceptions that other modules raise and handle
// themselves pass by; so does text sent to a debugger, which execution goes on after.
#include <windows.h>

// Registers the reporter, as the first vectored exception handler of the process and as its
// unhandled-exception filter, and makes what a report needs. Called at start-up on the thread that
// runs the dialog.
void installCrashReporter();

// Reports the exception as a fault of the program. Does not return, except with
// EXCEPTION_CONTINUE_EXECUTION when it has set the context to go on on the reserve stack (a stack
// overflow), where the report is made.
LONG reportFault(EXCEPTION_POINTERS* pointers);
