// The report's deadlines count only time awake. A clock that stands still part of the time (as the
// awake clock does while the machine sleeps) makes a wait last longer than its limit by that much.
#include <gtest/gtest.h>
#include <windows.h>
#include "support/awake_clock.h"

namespace {
// Half of the real time: as if the machine slept every other moment.
DWORD halfTheTime() { return static_cast<DWORD>(GetTickCount64() / 2); }
// A clock that wraps round 2^32 a quarter of a second after it is first read: a wait across the
// wrap lasts its limit all the same.
DWORD wrappingSoon() {
  static const ULONGLONG origin = GetTickCount64();
  return 0xFFFFFF00u + static_cast<DWORD>(GetTickCount64() - origin);
}

struct Event {
  HANDLE handle = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  ~Event() { CloseHandle(handle); }
};

TEST(AwakeClock, AWaitEndsWhenTheObjectIsSignalled) {
  prepareAwakeClock();
  Event event;
  SetEvent(event.handle);
  const ULONGLONG start = GetTickCount64();
  EXPECT_TRUE(waitAwake(event.handle, 60000));
  EXPECT_LT(GetTickCount64() - start, 5000u);
}

TEST(AwakeClock, AWaitLastsItsLimitOfTimeAwake) {
  prepareAwakeClock();
  ASSERT_NE(awakeClock(), nullptr) << "QueryUnbiasedInterruptTime is missing";
  constexpr DWORD LIMIT_MS = 300;
  constexpr ULONGLONG TICK_MS = 16;  // the tick count's granularity
  const struct {
    const char* what;
    AwakeClock clock;
    ULONGLONG atLeastMs;
  } clocks[] = {
      {"the awake clock, the machine awake throughout", awakeClock(), LIMIT_MS},
      {"a clock that counts every other moment", halfTheTime, 2 * LIMIT_MS},
      {"a clock that wraps during the wait", wrappingSoon, LIMIT_MS},
      {"no clock: the wait's own time-out", nullptr, LIMIT_MS},
  };
  for (const auto& c : clocks) {
    SCOPED_TRACE(c.what);
    Event event;
    const ULONGLONG start = GetTickCount64();
    EXPECT_FALSE(waitAwake(event.handle, LIMIT_MS, c.clock));
    const ULONGLONG took = GetTickCount64() - start;
    EXPECT_GE(took + 2 * TICK_MS, c.atLeastMs);
    EXPECT_LT(took, c.atLeastMs + 10000) << "the wait went on long after its limit";
  }
}
}  // namespace
