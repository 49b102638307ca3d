#pragma once
#include <cstddef>

#include "cli/fields.h"

// How the answer to one value is laid out: one line per field (the name, a tab, the text; the text
// alone for one field), or one line per value: the texts separated by tabs, or a JSON object.
enum class Format { Lines, Tsv, Jsonl };

// numvue-cli's command line, read into what the rest of the program does.
struct Options {
  const CliField* from = &FIELDS[0];        // the field whose reader reads the texts (HEX)
  const CliField* printed[FIELD_COUNT] = {};  // the fields to print, in this order
  size_t printedCount = 0;
  bool isSigned = false;
  bool split = true;
  bool raw = false;
  bool lenient = false;
  Format format = Format::Lines;
  unsigned radix = 3;
  const char* text = nullptr;  // nullptr: one text per line from standard input
};

enum class Request { Run, Help, Version, Refused };

// Reads the command line into options. For Refused it has written one line on standard error.
Request readOptions(int argc, char** argv, Options* options);

// The text of --help and of --version.
extern const char USAGE[];
extern const char VERSION_LINE[];
