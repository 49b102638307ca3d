#include "editing/bit_operations.h"

namespace {
uint32_t swapBytes(uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0x0000FF00u) | ((v << 8) & 0x00FF0000u) | (v << 24);
}

// Reverses the bits by swapping ever larger neighbouring groups: single bits, pairs, nibbles,
// then the bytes as a whole.
uint32_t reverseBits(uint32_t v) {
  v = ((v >> 1) & 0x55555555u) | ((v & 0x55555555u) << 1);
  v = ((v >> 2) & 0x33333333u) | ((v & 0x33333333u) << 2);
  v = ((v >> 4) & 0x0F0F0F0Fu) | ((v & 0x0F0F0F0Fu) << 4);
  return swapBytes(v);
}
}  // namespace

uint32_t applyBitOperation(BitOperation op, uint32_t value) {
  switch (op) {
    case BitOperation::Shl: return value << 1;
    case BitOperation::Shr: return value >> 1;
    case BitOperation::Rol: return (value << 1) | (value >> 31);
    case BitOperation::Ror: return (value >> 1) | (value << 31);
    case BitOperation::Not: return ~value;
    case BitOperation::Bswap: return swapBytes(value);
    case BitOperation::Btrev: return reverseBits(value);
  }
  return value;
}
