#pragma once
#include <cstdint>

#include "value/text_reading.h"

// Decimal text of a binary32 zero or normal number, as the FLT field shows it.
//   0x3F800000 -> "1", 0x3DCCCCCD -> "0.1000000014901161", 0x7F7FFFFF -> "3.4028234663e+38".
// Writes at most 33 characters and a terminating zero; returns the number of characters.
// Denormals, infinities and NaNs are named by floatClassName and never reach this function.
constexpr unsigned FLOAT_TEXT_SIZE = 34;
unsigned floatToText(uint32_t bits, char* out);

// Parses decimal float text into the binary32 pattern nearest to its exact value (ties to even),
// however it is written and whatever its length or exponent; returns false when the text is
// rejected, and then leaves *bits untouched.
//   "" -> 0, "-0" -> 0x80000000, "1.5e+2" -> 0x43160000, "3.5e38" -> 0x7F800000 (overflow),
//   "1e-45" -> 0x00000001, "362932464" and "3.62932464e8" -> 0x4DAD0F48,
//   "1.59705365e7" -> 0x4B73B0E8 (halfway: the even one); "1e", "-", "1.2.3", " 1", "1,5", "0x10"
//   are rejected.
bool textToFloat(const char* text, uint32_t* bits);
// The same reading with how far it got. The FLT field takes a text whole or not at all: the text
// is a number only when the length reaches its end, and then the value is its pattern. Otherwise
// the length points at the character that makes it no number (for "1e" and "1e-" the marker).
// Digits of the exponent alone are no digit of the number:
//   "1.5" -> 0x3FC00000, length 3; "1.2.3" -> length 3; "1e" -> length 1; "e5" -> 0, no digit.
TextReading floatReading(const char* text);
