#pragma once
// Companion mode in the test process: the dialog takes it from the process command line, which the
// program splits once and keeps (splitCommandLine). For as long as a HostOnTheCommandLine lives, the
// kept list names the given host window, as "numvue.exe <host>" would; then it is the test program's
// own again. The host is then a window of the test process, where every message to it goes through
// on every platform and its end can be timed by the test's own clock.
#include <windows.h>
#include <cstdlib>
#include <optional>
#include <string>
#include "app/command_line.h"
#include "app/companion.h"
#include "tests/win32/dialog_fixture.h"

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

// A dialog test whose dialog starts as the companion of a host window that the test makes first
// (makeHost) and that lives until the dialog has ended.
class CompanionDialogTest : public DialogTest {
 protected:
  virtual HWND makeHost() = 0;
  void SetUp() override {
    host_ = makeHost();
    ASSERT_NE(host_, nullptr);
    hostArgument_.emplace(host_);
    DialogTest::SetUp();
  }
  void TearDown() override {
    DialogTest::TearDown();
    hostArgument_.reset();
    if (host_) DestroyWindow(host_);
  }

  HWND host_ = nullptr;
  std::optional<HostOnTheCommandLine> hostArgument_;
};
