// The icons drawn at any size from their pictures (support/icon_drawing): at a picture's own grid
// size they are res/icons/make_icons.py's drawings of the same pictures (kept in icon_references/),
// bit for bit; at other sizes they are the same picture, sharp where its edges lie on whole pixels.
#include "support/icon_drawing.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
using Pixels = std::vector<uint32_t>;

Pixels drawn(int icon, int size) {
  Pixels pixels(static_cast<size_t>(size) * static_cast<size_t>(size), 0xDEADBEEF);
  const IconPicture* picture = pictureFor(icon, size);
  if (picture) drawIcon(*picture, size, pixels.data());
  return pixels;
}

uint32_t le32(const std::vector<unsigned char>& b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 | static_cast<uint32_t>(b[at + 2]) << 16 |
         static_cast<uint32_t>(b[at + 3]) << 24;
}

// The script's drawing of the icon's picture at its grid size `size`, top row first; empty if the
// file or the image is missing.
Pixels referenceDrawing(int icon, int size) {
  const std::string path = std::string(NUMVUE_ICON_REFERENCES) + "/icon" + std::to_string(icon) + "-" + std::to_string(size) + ".ico";
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return {};
  std::vector<unsigned char> bytes;
  unsigned char chunk[4096];
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.insert(bytes.end(), chunk, chunk + got);
  std::fclose(file);
  const size_t count = bytes.size() >= 6 ? bytes[4] | bytes[5] << 8 : 0;
  for (size_t entry = 0; entry < count && 6 + 16 * entry + 16 <= bytes.size(); ++entry) {
    const size_t at = 6 + 16 * entry;
    const int width = bytes[at] == 0 ? 256 : bytes[at];
    const unsigned bits = bytes[at + 6] | bytes[at + 7] << 8;
    const size_t offset = le32(bytes, at + 12);
    if (width != size || bits != 32 || offset + 40 + 4u * size * size > bytes.size()) continue;
    Pixels pixels(static_cast<size_t>(size) * static_cast<size_t>(size));
    for (int row = 0; row < size; ++row)  // the DIB's rows run bottom-up
      for (int column = 0; column < size; ++column)
        pixels[static_cast<size_t>(row * size + column)] =
            le32(bytes, offset + 40 + 4u * static_cast<size_t>((size - 1 - row) * size + column));
    return pixels;
  }
  return {};
}

uint32_t channel(uint32_t pixel, int shift) { return pixel >> shift & 0xFF; }

// A pixel's colour weighted by its coverage, 0..255 per channel, as pixels add up when averaged.
double premultiplied(uint32_t pixel, int shift) {
  return shift == 24 ? channel(pixel, 24) : channel(pixel, shift) * channel(pixel, 24) / 255.0;
}

TEST(IconDrawing, AtTheGridSizeEveryPictureIsTheScriptsDrawingBitForBit) {
  const struct {
    int icon, size;
  } images[] = {{1, 16}, {1, 32}, {2, 16}, {3, 16}, {4, 16}, {5, 16}, {6, 16}, {7, 16}, {8, 16}};
  for (const auto& image : images) {
    SCOPED_TRACE("icon " + std::to_string(image.icon) + " at " + std::to_string(image.size));
    const Pixels expected = referenceDrawing(image.icon, image.size);
    ASSERT_FALSE(expected.empty()) << "no such drawing in " NUMVUE_ICON_REFERENCES;
    const Pixels got = drawn(image.icon, image.size);
    int differing = 0;
    for (size_t i = 0; i < got.size(); ++i) differing += got[i] != expected[i];
    EXPECT_EQ(differing, 0);
  }
}

// Drawn at twice and three times its grid and averaged back down, every picture is its grid-size
// drawing again: what is drawn larger is the same picture in the same place, scaled.
TEST(IconDrawing, LargerDrawingsAreThePictureScaled) {
  const struct {
    int icon, grid;
  } pictures[] = {{1, 16}, {1, 32}, {2, 16}, {3, 16}, {4, 16}, {5, 16}, {6, 16}, {7, 16}, {8, 16}};
  for (const auto& picture : pictures) {
    const IconPicture* drawnPicture = pictureFor(picture.icon, picture.grid);
    ASSERT_EQ(drawnPicture->grid, picture.grid);
    const int grid = picture.grid;
    Pixels small(static_cast<size_t>(grid * grid));
    drawIcon(*drawnPicture, grid, small.data());
    for (int factor : {2, 3}) {
      SCOPED_TRACE("icon " + std::to_string(picture.icon) + ", grid " + std::to_string(grid) + ", drawn " +
                   std::to_string(factor) + " times as large");
      Pixels large(static_cast<size_t>(grid * grid * factor * factor));
      drawIcon(*drawnPicture, grid * factor, large.data());
      double largest = 0, total = 0;
      for (int row = 0; row < grid; ++row) {
        for (int column = 0; column < grid; ++column) {
          for (int shift : {0, 8, 16, 24}) {
            double sum = 0;
            for (int y = row * factor; y < (row + 1) * factor; ++y)
              for (int x = column * factor; x < (column + 1) * factor; ++x)
                sum += premultiplied(large[static_cast<size_t>(y * grid * factor + x)], shift);
            const double difference =
                std::abs(sum / (factor * factor) - premultiplied(small[static_cast<size_t>(row * grid + column)], shift));
            largest = std::max(largest, difference);
            total += difference;
          }
        }
      }
      // Twice the grid samples the very points of the grid drawing; three times samples others,
      // which moves edge pixels by a fraction of their coverage. Gradients are coloured once per
      // pixel at either size.
      EXPECT_LE(largest, factor == 2 ? 12.0 : 48.0);
      EXPECT_LE(total / (grid * grid * 4), factor == 2 ? 1.0 : 3.0);
    }
  }
}

// The plain picture of icon 1 is all rectangles on whole grid pixels: at 125 %, 150 % and 175 %
// their edges still fall on whole pixels, so every pixel is either fully covered or empty, and
// the windows' frames stay sharp lines.
TEST(IconDrawing, WholePixelEdgesStaySharpAtEverySize) {
  for (int size : {20, 24, 28}) {
    SCOPED_TRACE("icon 1 at " + std::to_string(size));
    ASSERT_EQ(pictureFor(1, size)->grid, 16);
    const Pixels pixels = drawn(1, size);
    int blurred = 0;
    for (uint32_t pixel : pixels) blurred += channel(pixel, 24) != 0 && channel(pixel, 24) != 255;
    EXPECT_EQ(blurred, 0);
    // The front window's frame: its left edge at grid column 4 is one dark, opaque pixel wide.
    const int frame = size * 4 / 16;
    const uint32_t edge = pixels[static_cast<size_t>(size * (size * 10 / 16) + frame)];
    EXPECT_EQ(edge, 0xFF1D3B6Au) << std::hex << edge;
  }
}

TEST(IconDrawing, EachSizeDrawsFromTheLargestPictureNotAboveIt) {
  const struct {
    int icon, size, grid;  // grid 0: no picture
  } cases[] = {{1, 12, 16}, {1, 16, 16}, {1, 20, 16}, {1, 31, 16}, {1, 32, 32}, {1, 96, 32},
               {2, 12, 16}, {2, 48, 16}, {8, 20, 16}, {0, 16, 0},   {9, 16, 0}};
  for (const auto& c : cases) {
    const IconPicture* picture = pictureFor(c.icon, c.size);
    if (c.grid == 0) {
      EXPECT_EQ(picture, nullptr) << "icon " << c.icon;
      continue;
    }
    ASSERT_NE(picture, nullptr) << "icon " << c.icon;
    EXPECT_EQ(picture->icon, c.icon);
    EXPECT_EQ(picture->grid, c.grid) << "icon " << c.icon << " at " << c.size;
  }
}

// Icon 1's images are drawings of its pictures (the program draws them), icons 7 and 8 hold pixel
// rules of their own at 16 (the program loads them); the other icons have no resource images.
TEST(IconDrawing, KnowsWhichImagesTheResourcesHoldAndWhichTheProgramLoads) {
  const struct {
    int icon, size;
    bool held, loaded;
  } cases[] = {{1, 16, true, false}, {1, 32, true, false},  {1, 20, false, false}, {1, 48, false, false},
               {2, 16, false, false}, {6, 16, false, false}, {7, 16, true, true},   {8, 16, true, true},
               {8, 24, false, false}, {9, 16, false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(resourceHasImage(c.icon, c.size), c.held) << c.icon << " at " << c.size;
    EXPECT_EQ(loadsResourceImage(c.icon, c.size), c.loaded) << c.icon << " at " << c.size;
  }
}

// The extremes write every pixel and nothing beyond: the buffer's guard words stay.
TEST(IconDrawing, TheSmallestAndLargestSizesFillExactlyTheirPixels) {
  for (int size : {1, 2, LARGEST_ICON_SIZE}) {
    for (int icon = 1; icon <= 8; ++icon) {
      const size_t count = static_cast<size_t>(size) * static_cast<size_t>(size);
      Pixels pixels(count + 2, 0xDEADBEEF);
      drawIcon(*pictureFor(icon, size), size, pixels.data() + 1);
      EXPECT_EQ(pixels.front(), 0xDEADBEEFu);
      EXPECT_EQ(pixels.back(), 0xDEADBEEFu);
      int untouched = 0;
      for (size_t i = 1; i <= count; ++i) untouched += pixels[i] == 0xDEADBEEF;
      EXPECT_EQ(untouched, 0) << "icon " << icon << " at " << size;
    }
  }
}
}  // namespace
