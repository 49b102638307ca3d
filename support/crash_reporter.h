#pragma once
// Registers the crash reporter as the first vectored exception handler of the process and makes the
// log's name. From then on every exception (apart from text sent to a debugger) is appended to
// "<program path>_errors.log", shown in a "Critical error" message box, and ends the process with
// the exception code as its exit code. The report takes nothing from the heap (only the system's
// message box does), and a thread that has run its stack out reports on a stack kept for it. A box
// that does not appear in time, or stops handling its messages, ends the process with the code all
// the same (report_end.h).
void installCrashReporter();
