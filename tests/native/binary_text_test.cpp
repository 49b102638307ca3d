#include "value/binary_text.h"

#include <gtest/gtest.h>

#include <string>

#include "value_sample.h"

namespace {

struct BinCase {
  uint32_t value;
  const char* unsplit;
  const char* split;
};

TEST(BinaryText, WritesAllDigitsSplitOrNot) {
  const BinCase cases[] = {
      {0u, "00000000000000000000000000000000", "00000000 00000000 00000000 00000000"},
      {1u, "00000000000000000000000000000001", "00000000 00000000 00000000 00000001"},
      {0x7FFFFFFFu, "01111111111111111111111111111111", "01111111 11111111 11111111 11111111"},
      {0x80000000u, "10000000000000000000000000000000", "10000000 00000000 00000000 00000000"},
      {0xFFFFFFFFu, "11111111111111111111111111111111", "11111111 11111111 11111111 11111111"},
      {0x12345678u, "00010010001101000101011001111000", "00010010 00110100 01010110 01111000"},
  };
  for (const BinCase& c : cases) {
    char out[BINARY_TEXT_SIZE];
    EXPECT_EQ(binaryText(c.value, false, out), 32u);
    EXPECT_STREQ(out, c.unsplit);
    EXPECT_EQ(binaryText(c.value, true, out), 35u);
    EXPECT_STREQ(out, c.split);
  }
}

TEST(BinaryText, ParsesDigitsSkippingSpaces) {
  const std::string thirtyThreeOnes(33, '1');
  const struct {
    const char* text;
    uint32_t value;
  } cases[] = {
      {"1111 0000", 0xF0u}, {"10 2 1", 2u},     {thirtyThreeOnes.c_str(), 0xFFFFFFFFu},
      {"", 0u},             {"   ", 0u},         {"2", 0u},
      {" 1 1 ", 3u},        {"1-1", 1u},         {"100000000000000000000000000000001", 1u},
  };
  for (const auto& c : cases) EXPECT_EQ(parseBin(c.text), c.value) << c.text;
}

TEST(BinaryText, EveryValueReadsBackSplitAndUnsplit) {
  for (uint32_t value : sampleValues()) {
    for (bool split : {false, true}) {
      char out[BINARY_TEXT_SIZE];
      binaryText(value, split, out);
      ASSERT_EQ(parseBin(out), value) << out;
    }
  }
}

}  // namespace
