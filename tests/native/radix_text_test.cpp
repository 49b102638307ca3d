#include "value/radix_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "value_sample.h"

namespace {

struct RdxCase {
  uint32_t value;
  const char* radix3;
  const char* radix7;
  const char* radix9;
};

TEST(RadixText, WritesTheUnsignedValueInEachRadix) {
  const RdxCase cases[] = {
      {0u, "0", "0", "0"},
      {1u, "1", "1", "1"},
      {255u, "100110", "513", "313"},
      {0x7FFFFFFFu, "12112122212110202101", "104134211161", "5478773671"},
      {0x80000000u, "12112122212110202102", "104134211162", "5478773672"},
      {0xFFFFFFFFu, "102002022201221111210", "211301422353", "12068657453"},
  };
  for (const RdxCase& c : cases) {
    const struct {
      unsigned radix;
      const char* text;
    } rows[] = {{3, c.radix3}, {7, c.radix7}, {9, c.radix9}};
    for (const auto& row : rows) {
      char out[RADIX_TEXT_SIZE];
      EXPECT_EQ(radixDigits(c.value, row.radix, out), std::strlen(row.text));
      EXPECT_STREQ(out, row.text) << "radix " << row.radix;
    }
  }
}

// Radix 0 divided by zero and radix 1 wrote digits without end past the buffer; the guard sits in
// the writer itself, whatever its caller asks. The sentinel bytes show any write past the text.
TEST(RadixText, WritesNothingInARadixWithoutDigits) {
  const struct {
    unsigned radix;
    uint32_t value;
  } cases[] = {
      {0, 0u}, {0, 255u}, {1, 0u}, {1, 1u}, {1, 0xFFFFFFFFu}, {11, 255u}, {16, 0xFFFFFFFFu}, {0xFFFFFFFFu, 7u},
  };
  for (const auto& c : cases) {
    char out[RADIX_TEXT_SIZE + 1];
    std::memset(out, '#', sizeof out);
    EXPECT_EQ(radixDigits(c.value, c.radix, out), 0u) << "radix " << c.radix << " value " << c.value;
    EXPECT_EQ(out[0], '\0');
    EXPECT_EQ(std::string(out + 1, sizeof out - 1), std::string(sizeof out - 1, '#')) << "radix " << c.radix;
  }
}

// The two ends of the radixes that have digits: radix 2 writes all 32 binary digits and fills the
// buffer exactly, radix 10 the decimal text.
TEST(RadixText, WritesTheEndsOfTheRadixRange) {
  char out[RADIX_TEXT_SIZE];
  EXPECT_EQ(radixDigits(0xFFFFFFFFu, 2, out), 32u);
  EXPECT_STREQ(out, "11111111111111111111111111111111");
  EXPECT_EQ(radixDigits(0xFFFFFFFFu, 10, out), 10u);
  EXPECT_STREQ(out, "4294967295");
}

TEST(RadixText, ParsesSignAndDigitsBelowTheRadix) {
  const struct {
    const char* text;
    unsigned radix;
    uint32_t value;
  } cases[] = {
      {"-", 3, 0u},
      {"-1", 3, 0xFFFFFFFFu},
      {"-12", 3, 0xFFFFFFFBu},
      {"12x3", 3, 5u},
      {"3", 3, 0u},
      {"1-1", 3, 1u},
      {"--1", 3, 0u},  // only the first character may be the sign
      {"102002022201221111211", 3, 0u},  // one more than 0xFFFFFFFF wraps to 0
      {"102002022201221111210", 3, 0xFFFFFFFFu},
      {"", 9, 0u},
      {"313", 9, 255u},
      {"9", 9, 0u},
      {"88", 9, 80u},
      {" 1", 3, 0u},
      {"/", 9, 0u},
  };
  for (const auto& c : cases) EXPECT_EQ(parseRdx(c.text, c.radix), c.value) << c.text << " radix " << c.radix;
}

TEST(RadixText, EveryValueReadsBackInEveryRadix) {
  for (uint32_t value : sampleValues()) {
    for (unsigned radix = 3; radix <= 9; ++radix) {
      char out[RADIX_TEXT_SIZE];
      ASSERT_LE(radixDigits(value, radix, out), 21u);
      ASSERT_EQ(parseRdx(out, radix), value) << out << " radix " << radix;
      // A typed minus: "-" and the digits of the negated value lead back to the value.
      char negated[RADIX_TEXT_SIZE + 1] = "-";
      radixDigits(0u - value, radix, negated + 1);
      ASSERT_EQ(parseRdx(negated, radix), value) << negated << " radix " << radix;
    }
  }
}

}  // namespace
