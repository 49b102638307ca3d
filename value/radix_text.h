#pragma once
#include <cstdint>

#include "value/text_reading.h"

// The RDX field: the unsigned value in the given radix (3 to 9), no sign, no leading zeros.
// Any radix from 2 to 10 works; the field only ever asks for 3 to 9. Any other radix has no
// digits to write the value with and gives the empty text.
//   (255, 3) -> "100110", (255, 9) -> "313", (0xFFFFFFFF, 3) -> "102002022201221111210",
//   (255, 1) -> "", (255, 0) -> "", (255, 11) -> "".
// Writes the digits and a terminating zero; returns the number of characters (at most 21 in
// radix 3, 32 in radix 2).
constexpr unsigned RADIX_TEXT_SIZE = 33;
constexpr unsigned MIN_TEXT_RADIX = 2, MAX_TEXT_RADIX = 10;
unsigned radixDigits(uint32_t value, unsigned radix, char* out);

// Reads an optional leading '-', then digits below the radix up to the first other character;
// wraps modulo 2^32; the '-' negates modulo 2^32.
//   radix 3: "-" -> 0, "-1" -> 0xFFFFFFFF, "-12" -> 0xFFFFFFFB, "12x3" -> 5, "3" -> 0, "1-1" -> 1,
//   "102002022201221111211" -> 0.
uint32_t parseRdx(const char* text, unsigned radix);
// The same reading with how far it got; the sign is read, but it is no digit. In range are the
// numbers from -2147483648 to 4294967295: those that 32 bits hold, unsigned or as two's complement.
//   radix 3: "12x3" -> 5, length 2; "-" -> 0, length 1, no digit;
//   radix 3: "102002022201221111211" (0xFFFFFFFF + 1) -> 0, out of range;
//   radix 3: "-12112122212110202102" (-0x80000000) -> 0x80000000, in range; one more below, out.
TextReading rdxReading(const char* text, unsigned radix);
