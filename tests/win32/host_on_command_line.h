#pragma once
// Companion mode in the test process: the dialog takes it from the process command line, which the
// program splits once and keeps (splitCommandLine). For as long as a HostOnTheCommandLine lives, the
// kept list names the given host window, as "numvue.exe <host>" would; then it is the test program's
// own again. The host is then a window of the test process, where every message to it goes through
// on every platform and its end can be timed by the test's own clock.
#include <windows.h>
#include <cstdlib>
#include <string>
#include "app/command_line.h"
#include "app/companion.h"

class HostOnTheCommandLine {
 public:
  explicit HostOnTheCommandLine(HWND host)
      : kept_(const_cast<ArgumentList&>(splitCommandLine())), own_(kept_) {
    const std::string line = "numvue.exe " + std::to_string(reinterpret_cast<UINT_PTR>(host));
    kept_ = splitArguments(line.c_str());
  }
  ~HostOnTheCommandLine() {
    std::free(kept_.argv);
    std::free(kept_.strings);
    kept_ = own_;
  }
  HostOnTheCommandLine(const HostOnTheCommandLine&) = delete;
  HostOnTheCommandLine& operator=(const HostOnTheCommandLine&) = delete;

 private:
  ArgumentList& kept_;
  const ArgumentList own_;
};
