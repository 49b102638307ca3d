#pragma once
#include <cstdint>

// The seven operations of the operation buttons, each by one bit where it shifts or rotates.
enum class BitOperation { Shl, Shr, Rol, Ror, Not, Bswap, Btrev };

//   Shl 0x80000001 -> 0x2, Shr -> 0x40000000, Rol -> 0x3, Ror -> 0xC0000000,
//   Not 0 -> 0xFFFFFFFF, Bswap 0x12345678 -> 0x78563412, Btrev 0x12345678 -> 0x1E6A2C48.
uint32_t applyBitOperation(BitOperation op, uint32_t value);
