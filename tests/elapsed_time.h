#pragma once
// The tests' one clock and one median: how long an action takes, and the median of such times.
// Used by the dialog tests' bound on response times, by the timing figures (tests/timing) and by
// the process tests.
#include <windows.h>
#include <algorithm>
#include <functional>
#include <vector>

// Now, in microseconds of the performance counter.
inline double nowMicroseconds() {
  static const double ticksPerMicrosecond = [] {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(frequency.QuadPart) / 1e6;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / ticksPerMicrosecond;
}

// The middle sample (of an even count, the upper of the two middle ones); 0 for none.
inline double median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2), samples.end());
  return samples[samples.size() / 2];
}

// The median time of `action` in microseconds over `samples` runs, each after `prepare`, which is
// not timed (it also handles what the previous run left, such as paints).
inline double medianMicroseconds(int samples, const std::function<void()>& prepare, const std::function<void()>& action) {
  std::vector<double> times;
  for (int i = 0; i < samples; ++i) {
    prepare();
    const double start = nowMicroseconds();
    action();
    times.push_back(nowMicroseconds() - start);
  }
  return median(times);
}
