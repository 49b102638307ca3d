#include "value/visible_character.h"
#include <cstddef>

namespace {
// The characters from U+0080 up to U+EFFFF that are not visible alone, as sorted ranges, each
// packed as (first << RANGE_COUNT_BITS) | (count - 1).
constexpr uint32_t HIDDEN_RANGES[] = {
#include "value/visible_character_table.inc"
};
constexpr unsigned RANGE_COUNT_BITS = 11;
constexpr uint32_t ASCII_END = 0x80;
constexpr uint32_t PRIVATE_USE_PLANES = 0xF0000;  // planes 15 and 16, private use as a whole

uint32_t firstOf(uint32_t range) { return range >> RANGE_COUNT_BITS; }
uint32_t lastOf(uint32_t range) { return firstOf(range) + (range & ((1u << RANGE_COUNT_BITS) - 1)); }
}  // namespace

bool isVisibleAlone(uint32_t codePoint) {
  if (codePoint < ASCII_END) return true;
  if (codePoint >= PRIVATE_USE_PLANES) return false;
  // The last range that begins at or before the character.
  size_t low = 0, high = sizeof HIDDEN_RANGES / sizeof HIDDEN_RANGES[0];
  while (low < high) {
    const size_t middle = (low + high) / 2;
    if (firstOf(HIDDEN_RANGES[middle]) <= codePoint) low = middle + 1;
    else high = middle;
  }
  return low == 0 || codePoint > lastOf(HIDDEN_RANGES[low - 1]);
}
