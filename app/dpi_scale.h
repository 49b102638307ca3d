#pragma once
#include <cstdint>

constexpr uint32_t DEFAULT_DPI = 96;

// A length given at 96 DPI, scaled to dpi with a truncating division: (16, 120) -> 20, (5, 120) -> 6,
// (16, 72) -> 12.
uint32_t scaleLength(uint32_t length, uint32_t dpi);

// The size of an icon that is `sizeAt96` pixels at 96 DPI: the buttons' images and the window's
// small icon (16) are 20 at 120 DPI, 24 at 144, 28 at 168, 32 at 192, 40 at 240 and 48 at 288; the
// window's big icon (32) twice that. Never more than 256, the largest icon there is.
uint32_t iconSizeAt(uint32_t sizeAt96, uint32_t dpi);
