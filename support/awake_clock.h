#pragma once
// Time that counts only while the machine is awake. A report's deadlines end a report that is
// stuck; a machine that sleeps or hibernates while a report waits has not stuck it. (Windows 8 and
// later leave sleep out of a wait's time-out by themselves; Windows 7 counts it.)
#include <windows.h>

// Finds the system's clock; at start-up (the lookup takes the loader's lock, which a thread parked
// by a report may hold).
void prepareAwakeClock();

// Milliseconds awake since the machine started: QueryUnbiasedInterruptTime, which leaves out the
// time asleep (Windows 7 and later), else the tick count, which does not.
ULONGLONG awakeMilliseconds();

// Waits until one of the objects is signalled, or until limitMs of time awake by the clock have
// passed. Gives WAIT_OBJECT_0 + the index of the signalled one, or WAIT_TIMEOUT.
DWORD waitAwake(DWORD count, const HANDLE* objects, DWORD limitMs, ULONGLONG (*clock)() = awakeMilliseconds);
// One object: true if it was signalled.
bool waitAwake(HANDLE object, DWORD limitMs, ULONGLONG (*clock)() = awakeMilliseconds);
