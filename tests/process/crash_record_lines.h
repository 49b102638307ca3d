#pragma once
// Checks a crash record line by line against what is known about the exception behind it, with
// the record's lines written out here rather than made by the program's own formatter.
#include <cstdint>
#include <optional>
#include <string>
#include "tests/process/fault_code.h"

// What a record must say. Parts left empty are only checked for their form (eight upper-case
// hexadecimal digits, a decimal number, one of the three access words).
struct ExpectedRecord {
  std::optional<uint32_t> address;
  uint32_t code = 0;
  std::string name;
  bool continuable = true;
  std::optional<uint32_t> parameterCount;
  std::string readWrite;  // "" for any of "read", "write", "other"
  std::optional<RegisterValues> registers;
  std::optional<uint32_t> esp;
};

// What in the record differs from the expectation, a line of text for each line that does; empty
// when the record says what it must. Plain text, no test framework: crash_path_check uses it too.
std::string recordMismatches(const std::string& record, const ExpectedRecord& expected);
