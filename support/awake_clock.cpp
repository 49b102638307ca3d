#include "support/awake_clock.h"

namespace {
constexpr ULONGLONG UNITS_PER_MS = 10000;  // the unbiased time counts in units of 100 ns
using UnbiasedTime = BOOL(WINAPI*)(PULONGLONG);
UnbiasedTime unbiasedTime;

DWORD unbiasedMilliseconds() {
  ULONGLONG units = 0;
  unbiasedTime(&units);
  return static_cast<DWORD>(units / UNITS_PER_MS);
}
}  // namespace

void prepareAwakeClock() {
  // A function pointer from GetProcAddress passes through the one type that converts freely.
  unbiasedTime = reinterpret_cast<UnbiasedTime>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleA("kernel32.dll"), "QueryUnbiasedInterruptTime")));
}

AwakeClock awakeClock() { return unbiasedTime ? unbiasedMilliseconds : nullptr; }

bool waitAwake(HANDLE object, DWORD limitMs, AwakeClock clock) {
  if (!clock) return WaitForSingleObject(object, limitMs) == WAIT_OBJECT_0;
  const DWORD start = clock();
  for (;;) {
    // The wait's own time-out may count time asleep: once it has run out, the clock says how much
    // of it was awake, and the rest is waited for again. (Differences of the clock are right
    // across its wrap.)
    const DWORD passed = clock() - start;
    const DWORD left = passed >= limitMs ? 0 : limitMs - passed;
    if (WaitForSingleObject(object, left) == WAIT_OBJECT_0) return true;
    if (left == 0) return false;
  }
}
