#include "app/dpi_scale.h"

#include <gtest/gtest.h>

namespace {

// The operation font is 16 by 5 at 96 DPI; other screens scale it with a truncating division.
TEST(DpiScale, OperationFontAtTheCommonScreenSettings) {
  const struct {
    uint32_t dpi;
    uint32_t height;
    uint32_t width;
  } cases[] = {{96, 16, 5}, {120, 20, 6}, {144, 24, 7}, {168, 28, 8}, {192, 32, 10}, {240, 40, 12}, {288, 48, 15}, {72, 12, 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(scaleLength(16, c.dpi), c.height) << c.dpi;
    EXPECT_EQ(scaleLength(5, c.dpi), c.width) << c.dpi;
  }
}

// Icons: 16 at 96 DPI for the buttons and the window's small icon, 32 for the big one; drawn at
// exactly the size of the DPI, and never larger than 256.
TEST(DpiScale, IconSizesAtEveryScaleWindowsOffers) {
  const struct {
    uint32_t dpi, small, big;
  } cases[] = {{72, 12, 24},  {96, 16, 32},  {120, 20, 40}, {144, 24, 48}, {168, 28, 56},
               {192, 32, 64}, {240, 40, 80}, {288, 48, 96}, {480, 80, 160}, {2000, 256, 256}};
  for (const auto& c : cases) {
    EXPECT_EQ(iconSizeAt(16, c.dpi), c.small) << c.dpi;
    EXPECT_EQ(iconSizeAt(32, c.dpi), c.big) << c.dpi;
  }
}

TEST(DpiScale, ProductDoesNotOverflow32Bits) {
  EXPECT_EQ(scaleLength(0xFFFFFFFFu, 96), 0xFFFFFFFFu);
  EXPECT_EQ(scaleLength(100000000u, 192), 200000000u);  // 1.92e10 needs the 64-bit product
}

}  // namespace
