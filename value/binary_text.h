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
// The same reading with how far it got; spaces are read, but they are no digits. A digit after
// 32 significant ones (leading zeros do not count) takes the value past 32 bits: out of range.
//   "10 2 1" -> 2, length 3; "   " -> 0, length 3, no digit;
//   "1" and 32 zeros -> 0, out of range; "0" and 32 ones -> 0xFFFFFFFF, in range.
TextReading binReading(const char* text);
