#pragma once
// Whole files read as bytes, for the process tests and the crash path check alike.
#include <windows.h>
#include <string>

// The whole file (its path in UTF-8); "" for a missing file. Opened with every sharing mode, so a file the program
// still holds open can be read.
std::string readFile(const std::string& path);
// The rest of a file opened for reading, which it closes; "" for INVALID_HANDLE_VALUE.
std::string readWhole(HANDLE file);
