#pragma once
// How a crash report ends the process, whatever else has gone wrong in it.
//
// It ends with TerminateProcess, which runs no more code in the process. ExitProcess would first
// stop the other threads and then run every library's shutdown code, which waits for ever on a
// lock that a stopped thread held.
//
// The box is made by the system, which takes locks on the way, the process heap's among them. A
// thread that faulted while holding one (inside HeapAlloc, say) is parked for good by the reporter,
// and the box would then wait for it for ever: before it appears, when it paints or takes a click,
// or, once answered, in the system's own clean-up after it. So the process ends as soon as the box
// goes away, before that clean-up; and a thread made at start-up ends it if a step of the report
// overruns its limit: the record's write (a log on a share that no longer answers), the box's
// appearance once the record is written, the box's handling of its messages while it is shown.
// Only time awake counts (awake_clock.h). That thread only waits on events and then ends the
// process: it needs nothing that a parked thread can hold, no heap and no window.
#include <windows.h>

// Makes the events and the watching thread, at start-up while the process is sound.
void prepareReportEnd();

// A report has begun; it ends the process with exitCode.
void armReportEnd(DWORD exitCode);

// The record is in the log (or could not be written): the box's appearance is awaited from now on.
void recordDone();

// The box is about to be made on the calling thread: watch it appear, live and go. Where the
// watching cannot be set up, one long deadline ends the report instead.
void watchTheBox();

// Ends the process at once with this exit code.
__attribute__((noreturn)) void endProcessNow(DWORD exitCode);
