#pragma once
// The checks of the dialog's look at one DPI (dpi_look_checks.cpp, the tests LookAtDpi*). They run
// among the other dialog tests at the DPI of the test process, and in a child process for each DPI
// of dpi_look_test.cpp: started with this argument and the DPI its parent gave it, the dialog
// tests' program runs these checks alone, for that DPI.
constexpr char LOOK_AT_DPI_ARGUMENT[] = "--look-at-dpi";
constexpr char LOOK_AT_DPI_TESTS[] = "LookAtDpi*.*";

// The DPI whose look the checks expect (without a call, the DPI this process sees). False for a
// DPI they know nothing of.
bool expectLookAtDpi(int dpi);
