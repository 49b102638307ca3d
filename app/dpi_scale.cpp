#include "app/dpi_scale.h"
#include "support/icon_drawing.h"

uint32_t scaleLength(uint32_t length, uint32_t dpi) {
  if (dpi == DEFAULT_DPI) return length;
  return static_cast<uint32_t>(static_cast<uint64_t>(length) * dpi / DEFAULT_DPI);
}

uint32_t iconSizeAt(uint32_t sizeAt96, uint32_t dpi) {
  const uint32_t size = scaleLength(sizeAt96, dpi);
  return size < LARGEST_ICON_SIZE ? size : LARGEST_ICON_SIZE;
}
