// Start-up time of numvue.exe against a minimal dialog program built the same way: from
// CreateProcess to the first visible top-level window of the new process, median of many runs,
// the two programs alternating so that both see the same machine.
// Usage: startup_bench NUMVUE.EXE MINIMAL.EXE [RUNS]
#include <windows.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
struct Search {
  DWORD processId;
  bool found;
};

BOOL CALLBACK findVisible(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<Search*>(parameter);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->processId && IsWindowVisible(window)) {
    search->found = true;
    return FALSE;
  }
  return TRUE;
}

// Milliseconds from CreateProcess to a visible window of the process; -1 on failure.
double timeToWindow(const char* program) {
  char commandLine[MAX_PATH + 2];
  std::snprintf(commandLine, sizeof commandLine, "\"%s\"", program);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  LARGE_INTEGER frequency, start, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  if (!CreateProcessA(program, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return -1;
  Search search{process.dwProcessId, false};
  double elapsed = -1;
  for (int poll = 0; poll < 20000; ++poll) {
    EnumWindows(findVisible, reinterpret_cast<LPARAM>(&search));
    QueryPerformanceCounter(&now);
    if (search.found) {
      elapsed = 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
      break;
    }
    Sleep(0);
  }
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 5000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return elapsed;
}

double median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_bench NUMVUE.EXE MINIMAL.EXE [RUNS]\n");
    return 2;
  }
  int runs = argc > 3 ? std::atoi(argv[3]) : 21;
  std::vector<double> numvue, minimal;
  timeToWindow(argv[1]);  // warm the caches of both once
  timeToWindow(argv[2]);
  for (int run = 0; run < runs; ++run) {
    numvue.push_back(timeToWindow(argv[1]));
    minimal.push_back(timeToWindow(argv[2]));
  }
  double n = median(numvue), m = median(minimal);
  std::printf("numvue.exe  median %.1f ms\nminimal     median %.1f ms\nratio       %.3f\n", n, m, n / m);
  return 0;
}
