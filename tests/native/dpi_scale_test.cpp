#include "app/dpi_scale.h"

#include <gtest/gtest.h>

namespace {

// The operation font is 16 by 5 at 96 DPI; other screens scale it with a truncating division.
TEST(DpiScale, OperationFontAtTheCommonScreenSettings) {
  const struct {
    uint32_t dpi;
    uint32_t height;
    uint32_t width;
  } cases[] = {{96, 16, 5}, {120, 20, 6}, {144, 24, 7}, {192, 32, 10}, {72, 12, 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(scaleLength(16, c.dpi), c.height) << c.dpi;
    EXPECT_EQ(scaleLength(5, c.dpi), c.width) << c.dpi;
  }
}

TEST(DpiScale, ProductDoesNotOverflow32Bits) {
  EXPECT_EQ(scaleLength(0xFFFFFFFFu, 96), 0xFFFFFFFFu);
  EXPECT_EQ(scaleLength(100000000u, 192), 200000000u);  // 1.92e10 needs the 64-bit product
}

}  // namespace
