// parseBin on any text: the value of the leading run of binary digits and spaces, and the rendered
// text, split or not, reads back to it. binReading calls it in range exactly when the run holds at
// most 32 digits from its first 1 on.
#include <cstring>

#include "fuzz_support.h"
#include "value/binary_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzzText(data, size);
  const uint32_t value = parseBin(text.c_str());

  uint64_t expected = 0;
  size_t significant = 0;  // digits from the first 1 on
  for (char c : text) {
    if (c == ' ') continue;
    if (c != '0' && c != '1') break;
    expected = ((expected << 1) | static_cast<uint64_t>(c - '0')) & 0xFFFFFFFFu;
    if (significant > 0 || c == '1') ++significant;
  }
  require(value == expected, "parseBin keeps the last 32 digits of the leading run", text);
  require(binReading(text.c_str()).inRange == (significant <= 32), "binReading is in range up to 32 significant digits", text);

  for (bool split : {false, true}) {
    char out[BINARY_TEXT_SIZE + 8];
    std::memset(out, '#', sizeof out);
    const unsigned length = binaryText(value, split, out);
    require(length == (split ? 35u : 32u) && std::strlen(out) == length, "binaryText writes 32 or 35 characters, terminated", text);
    require(parseBin(out) == value, "binaryText reads back", text);
  }
  return 0;
}
