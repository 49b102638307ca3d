#pragma once
#include <cstdint>

// The command line split into arguments, argument 0 being the program's own path.
// Both blocks come from calloc and are kept for the life of the process (a caller that is done
// with them may free argv and strings).
struct ArgumentList {
  uint32_t argc;
  char** argv;     // argc pointers into strings, then a null pointer
  char* strings;   // the arguments one after another, each zero-terminated, then one more zero
};

// Splits a command line. Blanks and tabs separate arguments outside double quotes; a quote opens a
// stretch in which blanks are kept, the closing quote ends the argument; quotes are never kept and
// there is no escape character. An empty quoted pair is an argument with no characters and is
// listed like any other; blanks before the first argument only separate and add none. A quote that
// is the last character of the line opens nothing. The blocks are sized from the line, so any
// length works.
//   "\"C:\\My Tools\\numvue.exe\" 132456 -1" -> {C:\My Tools\numvue.exe, 132456, -1}
//   "ab\"c d\""  -> {abc d};   "\"a b\"c" -> {a b, c};   "a \"\" b" -> {a, "", b}
//   "  a" -> {a};   "" -> argc 0;   "a \"" -> {a};   "\"a b" -> {a b}
// If memory runs out the result is argc 0 with null pointers.
ArgumentList splitArguments(const char* commandLine);
