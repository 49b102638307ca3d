#pragma once
// Whether this test program runs under qemu's user-mode emulation of 32-bit Wine:
// scripts/wine32-session sets NUMVUE_EMULATED_32BIT=1 there. A few things go otherwise there, each
// said where it is handled (tests/README.md lists them).
#include <cstdlib>
#include <cstring>

inline bool runsUnderEmulation() {
  const char* flag = std::getenv("NUMVUE_EMULATED_32BIT");
  return flag != nullptr && std::strcmp(flag, "1") == 0;
}
