#pragma once
// The child's half of the operation font's DPI test (operation_font_dpi_test.cpp): started with
// this argument, the dialog tests' program creates the real dialog, prints the screen DPI it sees
// and the operation font's height and width ("96 16 5"), and ends instead of running the tests.
constexpr char OPERATION_FONT_REPORT_ARGUMENT[] = "--report-operation-font";

// Returns the program's exit code.
int reportOperationFont();
