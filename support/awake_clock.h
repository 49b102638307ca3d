#pragma once
// Time that counts only while the machine is awake. A report's deadlines end a report that is
// stuck; a machine that sleeps or hibernates while a report waits has not stuck it. (Windows 8 and
// later leave sleep out of a wait's time-out by themselves; Windows 7 counts it.)
#include <windows.h>

// Finds the system's clock; at start-up (the lookup takes the loader's lock, which a thread parked
// by a report may hold).
void prepareAwakeClock();

// Milliseconds awake, modulo 2^32, read from QueryUnbiasedInterruptTime (Windows 7 and later),
// which leaves out the time asleep; null where the system has no such clock.
using AwakeClock = DWORD (*)();
AwakeClock awakeClock();

// Waits until the object is signalled, or until limitMs of time awake by the clock have passed (by
// the wait's own time-out where there is no clock). True if it was signalled.
bool waitAwake(HANDLE object, DWORD limitMs, AwakeClock clock = awakeClock());
