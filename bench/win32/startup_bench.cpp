// Start-up time of numvue.exe against two yardsticks built the same way: a minimal dialog program
// and Numvue's own template under a dialog procedure that does nothing (the platform's cost for
// the same window). Each time runs from CreateProcess to the first visible top-level window of
// the new process; medians of many runs, the three programs taking turns so that all see the same
// machine.
// Usage: startup_bench NUMVUE.EXE MINIMAL.EXE TEMPLATE.EXE [RUNS]
#include <cstdlib>
#include "bench/win32/bench_process.h"

namespace {
double timeToWindow(const char* program) {
  StartedProgram started = startProgram(program);
  double elapsed = started.millisecondsToWindow;
  endProgram(started);
  return elapsed;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: startup_bench NUMVUE.EXE MINIMAL.EXE TEMPLATE.EXE [RUNS]\n");
    return 2;
  }
  int runs = argc > 4 ? std::atoi(argv[4]) : 21;
  std::vector<double> numvue, minimal, templ;
  for (int i = 1; i <= 3; ++i) timeToWindow(argv[i]);  // warm the caches of each once
  for (int run = 0; run < runs; ++run) {
    numvue.push_back(timeToWindow(argv[1]));
    minimal.push_back(timeToWindow(argv[2]));
    templ.push_back(timeToWindow(argv[3]));
  }
  double n = median(numvue), m = median(minimal), t = median(templ);
  std::printf("numvue.exe        median %.1f ms (p10 %.1f, p90 %.1f)\n", n, percentile(numvue, 10), percentile(numvue, 90));
  std::printf("minimal dialog    median %.1f ms (p10 %.1f, p90 %.1f)\n", m, percentile(minimal, 10), percentile(minimal, 90));
  std::printf("template dialog   median %.1f ms (p10 %.1f, p90 %.1f)\n", t, percentile(templ, 10), percentile(templ, 90));
  std::printf("ratio to minimal  %.3f\nratio to template %.3f\n(%d runs each)\n", n / m, n / t, runs);
  return 0;
}
