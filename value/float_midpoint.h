#pragma once
#include <cstdint>

#include "value/decimal_number.h"

// The exact choice between two neighbouring binary32 values: `below` is a pattern with the sign
// bit clear, below infinity, and the decimal number lies between its value and the next
// pattern's. Returns whichever of below and below + 1 is nearer to the number's exact value, the
// even one on a tie. The number's first significant digit must have a place value from 10^-46 to
// 10^38 (value/float_nearest.cpp settles every other number without asking).
//   ("16777217", 0x4B800000) -> 0x4B800000 (halfway: the even one);
//   ("16777217.00000000000000000000000001", 0x4B800000) -> 0x4B800001;
//   ("340282356779733661637539395458142568447", 0x7F7FFFFF) -> 0x7F7FFFFF (one below the halfway
//   point 2^128 - 2^103 between the largest finite value and infinity, 0x7F800000).
uint32_t nearerNeighbour(const DecimalNumber& number, uint32_t below);
