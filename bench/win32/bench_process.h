#pragma once
// What the benchmarks that drive programs from outside share: starting a program, waiting for its
// first visible top-level window, the clock and the median.
#include <windows.h>
#include <algorithm>
#include <cstdio>
#include <vector>

struct StartedProgram {
  PROCESS_INFORMATION process{};
  HWND window = nullptr;     // its first visible top-level window
  double millisecondsToWindow = -1;
};

inline double nowMilliseconds() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

namespace bench_detail {
struct Search {
  DWORD processId;
  HWND found;
};

inline BOOL CALLBACK findVisible(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<Search*>(parameter);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->processId && IsWindowVisible(window)) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}
}  // namespace bench_detail

// Starts the program and polls for its first visible window; the time runs from just before
// CreateProcess to the poll that sees the window. window stays null on failure.
inline StartedProgram startProgram(const char* program) {
  StartedProgram started;
  char commandLine[MAX_PATH + 2];
  std::snprintf(commandLine, sizeof commandLine, "\"%s\"", program);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  double start = nowMilliseconds();
  if (!CreateProcessA(program, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started.process))
    return started;
  bench_detail::Search search{started.process.dwProcessId, nullptr};
  for (int poll = 0; poll < 20000 && !search.found; ++poll) {
    EnumWindows(bench_detail::findVisible, reinterpret_cast<LPARAM>(&search));
    if (!search.found) Sleep(0);
  }
  if (search.found) {
    started.window = search.found;
    started.millisecondsToWindow = nowMilliseconds() - start;
  }
  return started;
}

inline void endProgram(StartedProgram& started) {
  if (!started.process.hProcess) return;
  TerminateProcess(started.process.hProcess, 0);
  WaitForSingleObject(started.process.hProcess, 5000);
  CloseHandle(started.process.hThread);
  CloseHandle(started.process.hProcess);
  started.process = {};
}

inline double median(std::vector<double> samples) {
  if (samples.empty()) return -1;
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

inline double percentile(std::vector<double> samples, int percent) {
  if (samples.empty()) return -1;
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() * static_cast<size_t>(percent) / 100];
}
