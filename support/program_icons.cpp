#include "support/program_icons.h"
#include <cstdint>
#include "support/icon_drawing.h"
#include "value/dialog_state.h"

namespace {
// A monochrome bitmap's rows are padded to 16 bits.
constexpr int MASK_ROW_BYTES = (LARGEST_ICON_SIZE + 15) / 16 * 2;

// The icon's colours as a 32-bit DIB with alpha, and beside them the mask that painting without
// alpha goes by: set where a pixel is fully transparent.
HICON iconFromDrawing(const IconPicture& picture, int size) {
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = size;
  format.bmiHeader.biHeight = -size;  // top row first, as drawIcon writes them
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP colour = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!colour) return nullptr;
  auto* pixels = static_cast<uint32_t*>(bits);
  drawIcon(picture, size, pixels);

  const int rowBytes = (size + 15) / 16 * 2;
  BYTE mask[MASK_ROW_BYTES * LARGEST_ICON_SIZE] = {};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if ((pixels[y * size + x] >> 24) == 0) mask[y * rowBytes + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
  HBITMAP transparent = CreateBitmap(size, size, 1, 1, mask);

  ICONINFO parts{TRUE, 0, 0, transparent, colour};
  HICON icon = CreateIconIndirect(&parts);  // copies both bitmaps
  DeleteObject(transparent);
  DeleteObject(colour);
  return icon;
}
}  // namespace

HICON makeProgramIcon(int icon, int size) {
  if (size < 1 || size > LARGEST_ICON_SIZE) return nullptr;
  if (loadsResourceImage(icon, size))
    return static_cast<HICON>(
        LoadImageA(instanceHandle, MAKEINTRESOURCEA(icon), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
  const IconPicture* picture = pictureFor(icon, size);
  return picture ? iconFromDrawing(*picture, size) : nullptr;
}

