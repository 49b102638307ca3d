// The dialog tests' entry: GoogleTest on the real dialog, created from the real template.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <cstring>
#include "tests/win32/operation_font_report.h"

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
  if (argc == 2 && std::strcmp(argv[1], OPERATION_FONT_REPORT_ARGUMENT) == 0)
    return reportOperationFont();
  return RUN_ALL_TESTS();
}
