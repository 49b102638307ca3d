#include "editing/bit_operations.h"

#include <gtest/gtest.h>

#include "value_sample.h"

namespace {

TEST(BitOperations, EachButtonsResult) {
  const struct {
    BitOperation op;
    uint32_t before;
    uint32_t after;
  } cases[] = {
      {BitOperation::Shl, 0x80000001u, 0x00000002u},
      {BitOperation::Shr, 0x80000001u, 0x40000000u},
      {BitOperation::Rol, 0x80000001u, 0x00000003u},
      {BitOperation::Ror, 0x80000001u, 0xC0000000u},
      {BitOperation::Not, 0x00000000u, 0xFFFFFFFFu},
      {BitOperation::Not, 0x12345678u, 0xEDCBA987u},
      {BitOperation::Bswap, 0x12345678u, 0x78563412u},
      {BitOperation::Btrev, 0x00000001u, 0x80000000u},
      {BitOperation::Btrev, 0x12345678u, 0x1E6A2C48u},
      {BitOperation::Shr, 0xFFFFFFFFu, 0x7FFFFFFFu},  // logical: no sign copied in
      {BitOperation::Shl, 0xFFFFFFFFu, 0xFFFFFFFEu},
  };
  for (const auto& c : cases) EXPECT_EQ(applyBitOperation(c.op, c.before), c.after) << int(c.op) << " " << std::hex << c.before;
}

TEST(BitOperations, SwapsAndReversalsUndoThemselves) {
  for (uint32_t value : sampleValues()) {
    for (BitOperation op : {BitOperation::Bswap, BitOperation::Btrev, BitOperation::Not}) {
      ASSERT_EQ(applyBitOperation(op, applyBitOperation(op, value)), value) << int(op) << " " << std::hex << value;
    }
    ASSERT_EQ(applyBitOperation(BitOperation::Ror, applyBitOperation(BitOperation::Rol, value)), value);
  }
}

// Bit reversal moves each bit i to 31 - i; compare with that definition bit by bit.
TEST(BitOperations, ReversalMovesEveryBitToItsMirror) {
  for (unsigned bit = 0; bit < 32; ++bit)
    EXPECT_EQ(applyBitOperation(BitOperation::Btrev, 1u << bit), 1u << (31 - bit)) << bit;
}

}  // namespace
