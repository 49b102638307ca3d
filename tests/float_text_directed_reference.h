#pragma once
// A second reading of floatToText, for the long checks only (native builds with glibc).
//
// value/float_text.cpp gets its directed rounding without touching the rounding mode (Dekker
// products and a one-unit correction) and takes its powers of ten from a table built at compile
// time with big integers. This reading does the same rules the plain way: it switches the
// hardware's rounding mode with fesetround and lets the FPU round every product and quotient;
// its powers of ten come from the C library's strtod, run in the same directed mode, and are
// checked exactly against 2^k * 5^k in 128-bit integers before use. Digits and notation are
// written out step by step from the 17 digits, with no shared code.
//
// The powers are the same choice the program makes: 10^|k| rounded to double in the direction of
// the scaled path (up for k >= 0, down for k < 0), never a unit beyond.
#include <cstdint>
#include <string>

namespace directed_reference {

constexpr unsigned TEXT_SIZE = 48;  // more than the longest text, so an overlong one shows

// Writes the text of a zero or normal binary32 pattern into out (TEXT_SIZE bytes) and returns its
// length. Returns 0 and writes a reason instead when one of the facts the rules promise does not
// hold for this pattern (the scaled value outside [1e16, 1e17), an integer with too many digits):
// the checker reports that as a failure of its own.
unsigned floatToText(uint32_t bits, char* out);

// Checks the power tables exactly (each 10^k rounded in the right direction, by one rounding)
// and returns an empty string, or the first fault found.
std::string powerTableFault();

}  // namespace directed_reference
