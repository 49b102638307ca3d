#pragma once
#include <cstdint>

constexpr uint32_t DEFAULT_DPI = 96;

// A length given at 96 DPI, scaled to dpi with a truncating division: (16, 120) -> 20, (5, 120) -> 6.
uint32_t scaleLength(uint32_t length, uint32_t dpi);
