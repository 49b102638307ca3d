#pragma once
#include <cstddef>
#include <cstdint>

#include "cli/options.h"

// Reads one text with the reader of options.from, as strictly as the options say. The text is
// length bytes and may hold any byte (a line of standard input may hold a zero byte).
// Returns true with the value, or false with why, one line's worth without its line end, in
// reason (at least REASON_SIZE bytes).
constexpr size_t REASON_SIZE = 320;
bool readText(const Options& options, const char* text, size_t length, uint32_t* value, char* reason);
