#pragma once
#include <cstdint>

#include "value/text_reading.h"

// The DEC field's text. Unsigned: the plain number. Signed: the 32 bits read as two's complement,
// negatives with a leading '-'. No leading zeros, no separators.
//   (0xFFFFFFFF, unsigned) -> "4294967295", (0xFFFFFFFF, signed) -> "-1",
//   (0x80000000, signed) -> "-2147483648".
// Writes at most 11 characters and a terminating zero; returns the number of characters.
constexpr unsigned DECIMAL_TEXT_SIZE = 12;
unsigned decimalText(uint32_t value, bool isSigned, char* out);

// Reads the DEC field's text back the way a dialog reads an integer from an edit: leading blanks
// (spaces and tabs) are skipped, then (signed only) an optional '-', then decimal digits up to
// the first other character; no '+'. A text that holds no digits there, or whose number lies
// outside the range of the chosen kind (0..4294967295 unsigned, -2147483648..2147483647 signed),
// gives 0. Every text that decimalText writes reads back as its value.
//   ("4294967295", unsigned) -> 0xFFFFFFFF, ("-1", signed) -> 0xFFFFFFFF,
//   ("-2147483648", signed) -> 0x80000000, ("-1", unsigned) -> 0, ("4294967296", unsigned) -> 0,
//   ("12ab", unsigned) -> 12, ("", either) -> 0, ("-", signed) -> 0.
uint32_t readDecimalText(const char* text, bool isSigned);
// The same reading with how far it got. A number out of range is read to its last digit and
// marked so (value 0):
//   ("12ab", unsigned) -> 12, length 2; ("  7", unsigned) -> 7, length 3;
//   ("-1", unsigned) -> length 0; ("4294967296", unsigned) -> length 10, not in range.
TextReading decimalReading(const char* text, bool isSigned);
