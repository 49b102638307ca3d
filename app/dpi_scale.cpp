#include "app/dpi_scale.h"

uint32_t scaleLength(uint32_t length, uint32_t dpi) {
  if (dpi == DEFAULT_DPI) return length;
  return static_cast<uint32_t>(static_cast<uint64_t>(length) * dpi / DEFAULT_DPI);
}
