#include "value/hex_text.h"

#include <gtest/gtest.h>

#include <cstring>

#include "value_sample.h"

namespace {

struct HexCase {
  uint32_t value;
  const char* text;
};

TEST(HexText, RendersUpperCaseWithoutLeadingZeros) {
  const HexCase cases[] = {
      {0u, "0"},          {1u, "1"},          {0x7FFFFFFFu, "7FFFFFFF"}, {0x80000000u, "80000000"},
      {0xFFFFFFFFu, "FFFFFFFF"}, {0x00000ABCu, "ABC"}, {0x10u, "10"},
  };
  for (const HexCase& c : cases) {
    char out[HEX_TEXT_SIZE];
    const unsigned length = hexDigits(c.value, out);
    EXPECT_STREQ(out, c.text) << std::hex << c.value;
    EXPECT_EQ(length, std::strlen(c.text));
  }
}

TEST(HexText, ParsesLeadingDigitsOfEitherCase) {
  const HexCase cases[] = {
      {0x00001A2Bu, "1a2B"}, {0x000000FFu, "0000FF"}, {0x00000012u, "12G4"}, {0u, ""},
      {0u, "G1"},            {0x23456789u, "123456789"}, {0u, "0x10"},       {0u, " 1"},
      {0u, "-1"},            {0xABCDEF09u, "abcdef09"}, {0xFFFFFFFFu, "FFFFFFFF"},
      {0x345678ABu, "12345678AB"},  // ten digits: only the last eight survive the wrap
  };
  for (const HexCase& c : cases) EXPECT_EQ(parseHex(c.text), c.value) << c.text;
}

TEST(HexText, DigitValueRejectsNeighboursOfTheDigitRanges) {
  EXPECT_EQ(hexDigitValue('0'), 0);
  EXPECT_EQ(hexDigitValue('9'), 9);
  EXPECT_EQ(hexDigitValue('a'), 10);
  EXPECT_EQ(hexDigitValue('F'), 15);
  for (char c : {'/', ':', '@', 'G', '`', 'g', '\0', ' ', static_cast<char>(0xC1)}) EXPECT_EQ(hexDigitValue(c), -1) << int(c);
}

TEST(HexText, EveryValueReadsBackFromItsText) {
  for (uint32_t value : sampleValues()) {
    char out[HEX_TEXT_SIZE];
    hexDigits(value, out);
    ASSERT_EQ(parseHex(out), value) << out;
  }
}

}  // namespace
