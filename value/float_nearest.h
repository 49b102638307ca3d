#pragma once
#include <cstdint>

#include "value/decimal_number.h"

// The binary32 pattern nearest to the exact value of a decimal number, ties to even: the
// magnitude only (sign bit clear). Too large for binary32 gives infinity (0x7F800000), too small
// a denormal or zero. Any number of digits, any exponent; no allocation.
//   "362932464" and "3.62932464e8" -> 0x4DAD0F48 (halfway between 0x4DAD0F47 and it: the even one);
//   "1.59705365e7" -> 0x4B73B0E8 (15970536.5, halfway too);
//   "16777217" -> 0x4B800000 (a tie);  "0.1" -> 0x3DCCCCCD;  "3.5e38" -> 0x7F800000;
//   half the least denormal, 2^-150 = 7.00649232162408535461864791644958065640130970938...e-46:
//   "7.0064923216240853546186479164495806564014e-46" -> 0x00000001 (just above it),
//   "7.0064923216240853546186479164495806564013e-46" -> 0x00000000 (just below it).
uint32_t nearestFloatMagnitude(const DecimalNumber& number);
