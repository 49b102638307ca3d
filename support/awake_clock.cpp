#include "support/awake_clock.h"

namespace {
constexpr ULONGLONG UNITS_PER_MS = 10000;  // the unbiased time counts in units of 100 ns
using UnbiasedTime = BOOL(WINAPI*)(PULONGLONG);
UnbiasedTime unbiasedTime;
}  // namespace

void prepareAwakeClock() {
  // A function pointer from GetProcAddress passes through the one type that converts freely.
  unbiasedTime = reinterpret_cast<UnbiasedTime>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleA("kernel32.dll"), "QueryUnbiasedInterruptTime")));
}

ULONGLONG awakeMilliseconds() {
  ULONGLONG units = 0;
  if (unbiasedTime && unbiasedTime(&units)) return units / UNITS_PER_MS;
  return GetTickCount64();
}

DWORD waitAwake(DWORD count, const HANDLE* objects, DWORD limitMs, ULONGLONG (*clock)()) {
  const ULONGLONG start = clock();
  for (;;) {
    // The wait's own time-out may count time asleep: once it has run out, the clock says how much
    // of it was awake, and the rest is waited for again.
    const ULONGLONG passed = clock() - start;
    const DWORD left = passed >= limitMs ? 0 : static_cast<DWORD>(limitMs - passed);
    const DWORD result = WaitForMultipleObjects(count, objects, FALSE, left);
    if (result != WAIT_TIMEOUT || left == 0) return result;
  }
}

bool waitAwake(HANDLE object, DWORD limitMs, ULONGLONG (*clock)()) {
  return waitAwake(1, &object, limitMs, clock) == WAIT_OBJECT_0;
}
