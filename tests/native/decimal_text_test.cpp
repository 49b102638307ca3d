#include "value/decimal_text.h"

#include <gtest/gtest.h>

#include <cstring>

#include "value_sample.h"

namespace {

struct RenderCase {
  uint32_t value;
  const char* unsignedText;
  const char* signedText;
};

TEST(DecimalText, RendersBothKinds) {
  const RenderCase cases[] = {
      {0u, "0", "0"},
      {1u, "1", "1"},
      {0x7FFFFFFFu, "2147483647", "2147483647"},
      // The signed minimum keeps its own number instead of turning into 0.
      {0x80000000u, "2147483648", "-2147483648"},
      {0x80000001u, "2147483649", "-2147483647"},
      {0xFFFFFFFFu, "4294967295", "-1"},
      {1000000000u, "1000000000", "1000000000"},
  };
  for (const RenderCase& c : cases) {
    char out[DECIMAL_TEXT_SIZE];
    EXPECT_EQ(decimalText(c.value, false, out), std::strlen(c.unsignedText));
    EXPECT_STREQ(out, c.unsignedText);
    EXPECT_EQ(decimalText(c.value, true, out), std::strlen(c.signedText));
    EXPECT_STREQ(out, c.signedText);
  }
}

struct ReadCase {
  const char* text;
  bool isSigned;
  uint32_t value;
};

TEST(DecimalText, ReadsWhatTheFieldHoldsAndZeroForTheRest) {
  const ReadCase cases[] = {
      {"4294967295", false, 0xFFFFFFFFu},
      {"-1", true, 0xFFFFFFFFu},
      {"-2147483648", true, 0x80000000u},
      {"-2147483647", true, 0x80000001u},
      {"2147483647", true, 0x7FFFFFFFu},
      {"2147483648", true, 0u},   // beyond the signed range
      {"-2147483649", true, 0u},
      {"-1", false, 0u},          // no sign in unsigned mode
      {"4294967296", false, 0u},  // beyond the unsigned range, not wrapped
      {"99999999999999999999", false, 0u},
      {"00000000000000000042", false, 42u},  // leading zeros are no overflow
      {"12ab", false, 12u},
      {"  7", false, 7u},
      {"\t-7", true, 0xFFFFFFF9u},
      {"", false, 0u},
      {"", true, 0u},
      {"-", true, 0u},
      {"- 5", true, 0u},
      {"+5", true, 0u},
      {"x1", false, 0u},
      {"-0", true, 0u},
  };
  for (const ReadCase& c : cases) EXPECT_EQ(readDecimalText(c.text, c.isSigned), c.value) << c.text << " signed=" << c.isSigned;
}

TEST(DecimalText, EveryValueReadsBackInBothKinds) {
  for (uint32_t value : sampleValues()) {
    for (bool isSigned : {false, true}) {
      char out[DECIMAL_TEXT_SIZE];
      decimalText(value, isSigned, out);
      ASSERT_EQ(readDecimalText(out, isSigned), value) << out;
    }
  }
}

}  // namespace
