#pragma once
#include <cstdint>
#include <vector>

// Values for the round-trip tests: the edges of every representation (zero, one, the sign
// boundary, all ones), every single bit and its complement, every byte value in every byte
// position, and a fixed pseudo-random spread, so that a failure reproduces exactly.
inline std::vector<uint32_t> sampleValues() {
  std::vector<uint32_t> values = {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0x80000001u, 0xFFFFFFFEu, 0xFFFFFFFFu};
  for (unsigned bit = 0; bit < 32; ++bit) {
    values.push_back(1u << bit);
    values.push_back(~(1u << bit));
  }
  for (unsigned shift = 0; shift < 32; shift += 8)
    for (uint32_t byte = 0; byte < 256; ++byte) values.push_back(byte << shift);
  uint32_t state = 0x2545F491u;  // xorshift32
  for (int i = 0; i < 20000; ++i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    values.push_back(state);
  }
  return values;
}
