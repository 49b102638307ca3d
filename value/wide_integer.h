#pragma once
#include <bit>
#include <cstdint>

// An unsigned integer of at most LIMBS * 32 bits in a fixed array, for the exact decisions of the
// FLT reader (and, at compile time, for its table of powers of five). No allocation: the callers
// size LIMBS for the largest value they can meet and say why in a static_assert. No operation
// ever writes outside the array; a carry beyond the last limb would be lost, which those bounds
// rule out.
//   WideInteger<4>{} with multiplyAdd(10, 7) -> 7; then multiplyByPowerOfFive(3) -> 875 (7 * 125);
//   then shiftLeft(40) -> 875 * 2^40, bitLength() 50.
template <unsigned LIMBS>
struct WideInteger {
  uint32_t limb[LIMBS] = {};  // least significant first
  unsigned used = 0;          // limbs in use: limb[used - 1] is not 0, or used is 0 for zero

  // this = this * factor + addend.
  constexpr void multiplyAdd(uint32_t factor, uint32_t addend) {
    uint64_t carry = addend;
    for (unsigned i = 0; i < used; ++i) {
      const uint64_t v = uint64_t{limb[i]} * factor + carry;
      limb[i] = static_cast<uint32_t>(v);
      carry = v >> 32;
    }
    if (carry != 0 && used < LIMBS) limb[used++] = static_cast<uint32_t>(carry);
  }

  // this = this * 5^exponent, in steps of 5^13, the largest power of five below 2^32.
  constexpr void multiplyByPowerOfFive(unsigned exponent) {
    constexpr uint32_t FIVE_TO_13 = 1220703125u;
    for (; exponent >= 13; exponent -= 13) multiplyAdd(FIVE_TO_13, 0);
    uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 5;
    if (rest != 1) multiplyAdd(rest, 0);
  }

  // this = this * 2^bits, in factors of 2^31 (a carry out of a limb then still fits one).
  constexpr void shiftLeft(unsigned bits) {
    for (; bits > 31; bits -= 31) multiplyAdd(uint32_t{1} << 31, 0);
    multiplyAdd(uint32_t{1} << bits, 0);
  }

  // The number of bits up to the highest one: 0 for zero, 1 for one, 10 for 1000.
  constexpr unsigned bitLength() const {
    return used == 0 ? 0 : 32 * used - static_cast<unsigned>(std::countl_zero(limb[used - 1]));
  }
};

// -1, 0 or +1 as a is below, equal to or above b.
template <unsigned LIMBS>
constexpr int compare(const WideInteger<LIMBS>& a, const WideInteger<LIMBS>& b) {
  if (a.used != b.used) return a.used < b.used ? -1 : 1;
  for (unsigned i = a.used; i-- > 0;)
    if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
  return 0;
}
