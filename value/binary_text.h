#pragma once
#include <cstdint>

#include "value/text_reading.h"

// The BIN field: all 32 digits, bit 31 first; split puts one space after every 8 digits
// (35 characters), unsplit has 32.
//   (1, split) -> "00000000 00000000 00000000 00000001".
// Writes the text and a terminating zero; returns the number of characters.
constexpr unsigned BINARY_TEXT_SIZE = 36;
unsigned binaryText(uint32_t value, bool split, char* out);

// Reads '0' and '1' from the start, skipping spaces anywhere; stops at any other character;
// wraps modulo 2^32, so only the last 32 digits count.
//   "1111 0000" -> 0xF0, "10 2 1" -> 2, 33 ones -> 0xFFFFFFFF, "" -> 0.
uint32_t parseBin(const char* text);
// The same reading with how far it got; spaces are read, but they are no digits:
//   "10 2 1" -> 2, length 3; "   " -> 0, length 3, no digit.
TextReading binReading(const char* text);
