// The dialog tests' entry: GoogleTest on the real dialog, created from the real template.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <cstdlib>
#include <cstring>
#ifdef NUMVUE_LOOK_CHECKS
#include "tests/win32/dpi_look_checks.h"
#endif

int main(int argc, char** argv) {
  InitCommonControls();
  testing::InitGoogleTest(&argc, argv);
  // The dialog reads the process command line to choose between standalone and companion mode.
  // GoogleTest's own options (--gtest_filter=...) must not look like a host window: keep the
  // program's name alone. The system's copy of the command line is a writable buffer.
  char* commandLine = GetCommandLineA();
  bool quoted = commandLine[0] == '"';
  char* end = commandLine + (quoted ? 1 : 0);
  while (*end && (quoted ? *end != '"' : (*end != ' ' && *end != '\t'))) ++end;
  if (quoted && *end == '"') ++end;
  *end = '\0';
#ifdef NUMVUE_LOOK_CHECKS  // the dialog tests have them; the timing figures share this entry
  if (argc == 3 && std::strcmp(argv[1], LOOK_AT_DPI_ARGUMENT) == 0) {
    // A child of the DPI tests: only the checks of the look, for its parent to read. Its report
    // must not take the place of the parent's.
    if (!expectLookAtDpi(std::atoi(argv[2]))) return 2;
    testing::GTEST_FLAG(filter) = LOOK_AT_DPI_TESTS;
    testing::GTEST_FLAG(output) = "";
    _putenv("TEST_PREMATURE_EXIT_FILE=");  // the parent's file, which says whether the parent ended early
  }
#endif
  return RUN_ALL_TESTS();
}
