// The process tests' entry. It ends the test program with TerminateProcess once the results are
// written: under qemu's emulation of 32-bit Wine, the ordinary end of a process (its threads and
// DLLs taken down one by one) now and then faults inside Wine after every test has passed, which
// would turn a good run into a failed one. Nothing of the tests' own is left to do at that point.
#include <windows.h>
#include <gtest/gtest.h>
#include <cstdio>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::fflush(stdout);
  std::fflush(stderr);
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(result));
  return result;
}
