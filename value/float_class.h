#pragma once
#include <cstdint>

// binary32 layout.
constexpr uint32_t FLOAT_SIGN_MASK = 0x80000000u;
constexpr uint32_t FLOAT_EXPONENT_MASK = 0x7F800000u;
constexpr uint32_t FLOAT_FRACTION_MASK = 0x007FFFFFu;
constexpr uint32_t NEGATIVE_ZERO = 0x80000000u;

// The word that the FLT field shows instead of a number for the special patterns:
//   0x80000000 -> "Zero", denormals -> "Denormalized Number", NaNs -> "NaN",
//   0x7F800000 -> "+Infinity", 0xFF800000 -> "-Infinity".
// Zero (0x00000000) and normal numbers have no such word: nullptr.
const char* floatClassName(uint32_t bits);
