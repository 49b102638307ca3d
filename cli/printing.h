#pragma once
#include <cstdint>

#include "cli/options.h"
#include "cli/output.h"

// Appends the value's answer to the output: for each printed field one line, "NAME<tab>text", or
// the text alone when only one field is printed. The texts are the dialog's, from the same
// formatters; TXT is escaped (cli/escaping.h) unless options.raw.
// False when the output has failed.
bool printValue(Output& output, uint32_t value, const Options& options);
