#pragma once
#include <cstdint>

#include "cli/options.h"
#include "cli/output.h"

// Appends the value's answer to the output, laid out as options.format says:
//   Lines: for each printed field one line, "NAME<tab>text", or the text alone for one field;
//   Tsv:   one line, the printed fields' texts separated by tabs;
//   Jsonl: one line, a JSON object with the fields' names as keys and their texts as strings:
//          {"HEX":"415C","TXT":"A\\\\"} (TXT's escaped form A\\, JSON-escaped).
// The texts are the dialog's, from the same formatters; TXT is escaped (cli/escaping.h) unless
// options.raw. False when the output has failed.
bool printValue(Output& output, uint32_t value, const Options& options);

// Appends the answer to a line that was refused, which no value's answer can be: the line
// "(refused)", or "null" for JSON Lines. False when the output has failed.
bool printRefusal(Output& output, const Options& options);
