#pragma once
#include <cstdint>

#include "value/text_reading.h"

// The HEX field's text: upper-case digits, no prefix, no sign, no leading zeros.
//   0 -> "0", 0xABC -> "ABC", 0xFFFFFFFF -> "FFFFFFFF".
// Writes 1 to 8 characters and a terminating zero into out; returns the number of characters.
constexpr unsigned HEX_TEXT_SIZE = 9;
unsigned hexDigits(uint32_t value, char* out);

// Reads the hexadecimal digits at the start of text, either case, and stops at the first other
// character; wraps modulo 2^32, so only the last 8 digits count.
//   "1a2B" -> 0x1A2B, "0000FF" -> 0xFF, "12G4" -> 0x12, "" -> 0, "G1" -> 0, "123456789" -> 0x23456789.
uint32_t parseHex(const char* text);
// The same reading with how far it got: "0x10" -> value 0, length 1; "ff" -> 0xFF, length 2.
TextReading hexReading(const char* text);

// The digit value of c, or -1 when c is not a hexadecimal digit.
int hexDigitValue(char c);
