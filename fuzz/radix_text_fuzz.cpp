// parseRdx on any text in every radix the field offers: the value of the optional '-' and the
// leading digits below the radix, and the rendered digits read back to it. rdxReading calls it in
// range exactly when the number lies from -2147483648 to 4294967295.
#include <cstring>

#include "fuzz_support.h"
#include "value/radix_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzzText(data, size);
  for (unsigned radix = 3; radix <= 9; ++radix) {
    const uint32_t value = parseRdx(text.c_str(), radix);

    size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    uint32_t expected = 0;
    uint64_t magnitude = 0;  // the number's magnitude, held at 2^33 once it is past 32 bits
    for (; i < text.size() && text[i] >= '0' && static_cast<unsigned>(text[i] - '0') < radix; ++i) {
      expected = expected * radix + static_cast<uint32_t>(text[i] - '0');
      magnitude = magnitude * radix + static_cast<uint64_t>(text[i] - '0');
      if (magnitude > (1ull << 33)) magnitude = 1ull << 33;
    }
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) expected = 0u - expected;
    require(value == expected, "parseRdx reads sign and leading digits modulo 2^32", text);
    const bool inRange = negative ? magnitude <= 0x80000000u : magnitude <= 0xFFFFFFFFu;
    require(rdxReading(text.c_str(), radix).inRange == inRange, "rdxReading is in range from -2^31 to 2^32 - 1", text);

    char out[RADIX_TEXT_SIZE + 8];
    std::memset(out, '#', sizeof out);
    const unsigned length = radixDigits(value, radix, out);
    require(length >= 1 && length <= 21 && std::strlen(out) == length, "radixDigits writes 1 to 21 digits, terminated", text);
    require(parseRdx(out, radix) == value, "radixDigits reads back", text);
  }
  return 0;
}
