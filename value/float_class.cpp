#include "value/float_class.h"

// The classes of binary32 bit patterns:
//   0x80000000 -> "Zero"; exponent 0 and fraction not 0 -> "Denormalized Number";
//   exponent 0xFF and fraction not 0 -> "NaN"; 0x7F800000 -> "+Infinity"; 0xFF800000 -> "-Infinity";
//   0x00000000 and every normal number -> nullptr (they take the number path).
const char* floatClassName(uint32_t bits) {
  if (bits == NEGATIVE_ZERO) return "Zero";
  const uint32_t exponent = bits & FLOAT_EXPONENT_MASK;
  const uint32_t fraction = bits & FLOAT_FRACTION_MASK;
  if (exponent == 0) return fraction != 0 ? "Denormalized Number" : nullptr;
  if (exponent == FLOAT_EXPONENT_MASK) {
    if (fraction != 0) return "NaN";
    return (bits & FLOAT_SIGN_MASK) != 0 ? "-Infinity" : "+Infinity";
  }
  return nullptr;
}
