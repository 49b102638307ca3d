#pragma once
#include <cstdint>

// Reads the decimal numbers of the command line and of the settings file's "x" and "y": an
// optional leading '-', then digits up to the first other character, modulo 2^32, negated as two's
// complement after a '-'. No '+', no blanks.
//   "-10" -> 0xFFFFFFF6, "4294967286" -> 0xFFFFFFF6, "12ab" -> 12, "+5" -> 0, " 5" -> 0, "" -> 0,
//   "4294967296" -> 0.
uint32_t parseDecimal(const char* text);
