#include "app/decimal_argument.h"

#include <gtest/gtest.h>

namespace {

TEST(DecimalArgument, ReadsSignedAndUnsignedFormsModulo2To32) {
  const struct {
    const char* text;
    uint32_t value;
  } cases[] = {
      {"-10", 0xFFFFFFF6u},
      {"4294967286", 0xFFFFFFF6u},
      {"12ab", 12u},
      {"+5", 0u},
      {" 5", 0u},
      {"", 0u},
      {"4294967296", 0u},  // 2^32 wraps to 0
      {"4294967295", 0xFFFFFFFFu},
      {"-1", 0xFFFFFFFFu},
      {"-", 0u},
      {"--1", 0u},
      {"132456", 132456u},
      {"-2147483648", 0x80000000u},
  };
  for (const auto& c : cases) EXPECT_EQ(parseDecimal(c.text), c.value) << c.text;
}

}  // namespace
